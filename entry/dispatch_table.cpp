/*
 * Fills the table that DispatchFor indexes by simulator type. Small adapters drop the unused
 * fourth pointer so that the varno, dorvik and tesvan checkers fit the signature CheckRundoReport
 * already has.
 */
#include "entry/dispatch_table.h"

#include "checkers/report_checkers.h"

namespace {

int RunVarno(CkxODB* database, CkxString* messages, int* warnings, int*)
{
    return CheckVarnoReport(database, messages, warnings);
}

int RunDorvik(CkxODB* database, CkxString* messages, int* warnings, int*)
{
    return CheckDorvikReport(database, messages, warnings);
}

int RunTesvan(CkxODB* database, CkxString* messages, int* warnings, int*)
{
    return CheckTesvanReport(database, messages, warnings);
}

}  // namespace

// Position is the simulator type, so order matters. The header's extern declaration gives this
// constexpr array external linkage.
constexpr ReportChecker kReportCheckers[kTypeCount] = {
    nullptr,           // 0
    RunVarno,          // 1
    nullptr,           // 2
    RunDorvik,         // 3
    CheckRundoReport,  // 4
    RunTesvan,         // 5
    nullptr,           // 6
    nullptr,           // 7
};
