// The cases the benchmark measures, and the two baselines a check is measured
// against. The floor of a case makes the host calls of its check, in the same
// order, and tests no answer: the least a check can cost with this host. The
// hand-written check makes the same calls and tests every answer, as code
// written without tables would.
#ifndef BENCH_BASELINE_H
#define BENCH_BASELINE_H

#include "simreportcheck/check_sim_report.h"
#include "tests/support/report_facts.h"

#include "standin/document_builder.h"

#include <span>

// Shaped like CheckSimReport, so that a check and its baselines are called
// alike.
using SimReportCall = int (*)(unsigned int databaseId, char* databaseName, KX_SIMULATOR_TYPE simulatorType,
                              CkxString* messages, int& warnings, KX_SIMULATOR_TYPE& checkedType);

struct BaselineCase {
    const char* name;  // such as "varno/all_present"
    KX_SIMULATOR_TYPE simulatorType;
    // The in-memory database the case runs on: valid, closed, and it opens.
    unsigned int databaseId;
    standin::DocumentBuilder (*makeDocument)();
    SimReportCall floor;
};

std::span<const BaselineCase> BaselineCases();

// A database holding the report's check-info object with every key of a
// complete report, and as many streams as the limit lets through.
standin::DocumentBuilder CompleteReport(const reportfacts::ReportFacts& report);

// The floors (baseline_calls.cpp): each case's host calls and its answer.
extern const SimReportCall kVarnoAllPresentFloor;
extern const SimReportCall kVarnoAllAbsentFloor;
extern const SimReportCall kRundoAllPresentFloor;
extern const SimReportCall kRundoAllAbsentFloor;
extern const SimReportCall kTesvanAllPresentFloor;
extern const SimReportCall kTesvanAllAbsentFloor;
// The dorvik check makes the same calls whatever its database holds.
extern const SimReportCall kDorvikFloor;

// The hand-written check (hand_written.cpp), for every case.
int HandWrittenCheckSimReport(unsigned int databaseId, char* databaseName, KX_SIMULATOR_TYPE simulatorType,
                              CkxString* messages, int& warnings, KX_SIMULATOR_TYPE& checkedType);

// Registers every case's database under its databaseId.
void RegisterBaselineDatabases();

#endif
