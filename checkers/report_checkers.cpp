// The checker functions: each runs the frame over its registered report,
// but the dorvik checker, which is its readiness frame and nothing more.
#include "checkers/report_checkers.h"

#include "checkers/check_frame.h"
#include "checkers/registry.h"

#include "host/odb.h"

int CheckVarnoReport(CkxODB* database, CkxString* messages, int* warnings)
{
    return checks::RunReportCheck<checks::kVarnoReport>(database, messages, warnings, nullptr);
}

// Reads no check-info object: the report passes once the database proves
// ready and a text is given. The slot is made, as in every checker, and
// never used.
int CheckDorvikReport(CkxODB* database, CkxString* messages, int* warnings)
{
    *warnings = 0;
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    if (database == nullptr || database->IsReady() == 0 || messages == nullptr) {
        return 1;
    }
    return 0;
}

int CheckRundoReport(CkxODB* database, CkxString* messages, int* warnings, int* wrongType)
{
    return checks::RunReportCheck<checks::kRundoReport>(database, messages, warnings, wrongType);
}

int CheckTesvanReport(CkxODB* database, CkxString* messages, int* warnings)
{
    return checks::RunReportCheck<checks::kTesvanReport>(database, messages, warnings, nullptr);
}

int CheckPelgoReport(CkxODB* database, CkxString* messages, int* warnings, int* wrongType)
{
    return checks::RunReportCheck<checks::kPelgoReport>(database, messages, warnings, wrongType);
}

int CheckDorvikReportItems(CkxODB* database, CkxString* messages, int* warnings)
{
    return checks::RunReportCheck<checks::kDorvikItemsReport>(database, messages, warnings, nullptr);
}
