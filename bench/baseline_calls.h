// The baseline of each case: the host calls its check makes, and its answer.
#ifndef BENCH_BASELINE_CALLS_H
#define BENCH_BASELINE_CALLS_H

#include "bench/baseline.h"

extern const SimReportCall kVarnoAllPresentBaseline;
extern const SimReportCall kVarnoAllAbsentBaseline;
extern const SimReportCall kRundoAllPresentBaseline;
extern const SimReportCall kRundoAllAbsentBaseline;
extern const SimReportCall kTesvanAllPresentBaseline;
extern const SimReportCall kTesvanAllAbsentBaseline;
// The dorvik check makes the same calls whatever its database holds.
extern const SimReportCall kDorvikBaseline;

#endif
