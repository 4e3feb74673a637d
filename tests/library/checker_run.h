// Runs one checker directly on an in-memory database, as the entry point
// would hand it one, and checks that the run released what it made.
#ifndef TESTS_LIBRARY_CHECKER_RUN_H
#define TESTS_LIBRARY_CHECKER_RUN_H

#include "tests/library/standin_fixture.h"
#include "tests/support/report_facts.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace librarytest {

// Every checker seen through one signature; `wrongType` is ignored by the
// checkers that have none.
using DirectChecker = std::function<int(CkxODB* database, CkxString* messages, int* warnings, int* wrongType)>;

DirectChecker Varno();
DirectChecker Rundo();
DirectChecker Pelgo();
DirectChecker Tesvan();
DirectChecker Dorvik();
DirectChecker DorvikItems();

// Every checker that runs the check frame, with its report's facts.
std::vector<std::pair<DirectChecker, const reportfacts::ReportFacts*>> FrameCheckers();

struct CheckerSetup {
    standin::DocumentBuilder document;
    bool withDatabase = true;
    bool withText = true;
    // The rundo checker may be given no wrongType flag.
    bool withWrongType = true;
    // The entry point opens a closed database before any checker runs.
    bool openFirst = true;
    std::string text = "Earlier line.\n";
    // Not 0, so that a checker's reset shows.
    int warnings = 1;
    // Neither 0 nor 1, so that any write shows.
    int wrongType = -3;
};

struct CheckerOutcome {
    int result = -1;
    std::string text;
    int warnings = 0;
    int wrongType = 0;
    // Only the checker's own host calls.
    std::vector<standin::HostCall> calls;
};

// Also expects every host object the checker made to be released and the
// database's own object not to be released by the checker.
CheckerOutcome RunChecker(const DirectChecker& checker, const CheckerSetup& setup);

// One case for each key of `report`, nested rows included (their gates are
// present): that key alone absent, every other key present. Each must give
// the result, warning flag, wrongType and text of the key's fact, and the
// host calls that look the keys up and write the text, so that a row's every
// effect shows on its own.
void ExpectEachKeyAbsentAlone(const DirectChecker& checker, const reportfacts::ReportFacts& report);

}  // namespace librarytest

#endif
