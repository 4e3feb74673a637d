// The cases the benchmark measures, and for each a baseline: the host calls
// that a check of that case makes, in the same order, made straight without
// the library. A baseline is the least a check can cost with this host.
#ifndef BENCH_BASELINE_H
#define BENCH_BASELINE_H

#include "simreportcheck/check_sim_report.h"

#include "standin/document.h"

#include <span>

// Shaped like CheckSimReport, so that a check and its baseline are called
// alike.
using SimReportCall = int (*)(unsigned int databaseId, char* databaseName, KX_SIMULATOR_TYPE simulatorType,
                              CkxString* messages, int& warnings, KX_SIMULATOR_TYPE& checkedType);

struct BaselineCase {
    const char* name;  // such as "varno/all_present"
    KX_SIMULATOR_TYPE simulatorType;
    // The in-memory database the case runs on: valid, closed, and it opens.
    unsigned int databaseId;
    standin::Document (*makeDocument)();
    SimReportCall baseline;
};

std::span<const BaselineCase> BaselineCases();

// The baselines (baseline_calls.cpp): each case's host calls and its answer.
extern const SimReportCall kVarnoAllPresentBaseline;
extern const SimReportCall kVarnoAllAbsentBaseline;
extern const SimReportCall kRundoAllPresentBaseline;
extern const SimReportCall kRundoAllAbsentBaseline;
extern const SimReportCall kTesvanAllPresentBaseline;
extern const SimReportCall kTesvanAllAbsentBaseline;
// The dorvik check makes the same calls whatever its database holds.
extern const SimReportCall kDorvikBaseline;

// Registers every case's database under its databaseId.
void RegisterBaselineDatabases();

#endif
