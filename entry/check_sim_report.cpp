// CheckSimReport: the argument test, the database object's life for the
// call, and a switch on the simulator type that calls each registered
// report's checker by name.
//
// The host headers first: a host SDK may declare KX_SIMULATOR_TYPE itself.
#include "host/odb.h"
#include "host/text.h"

#include "checkers/registry.h"
#include "checkers/report_checkers.h"
#include "simreportcheck/check_sim_report.h"

int CheckSimReport(unsigned int databaseId, char* databaseName, KX_SIMULATOR_TYPE simulatorType, CkxString* messages,
                   int& warnings, KX_SIMULATOR_TYPE& checkedType)
{
    if (databaseName == nullptr && messages == nullptr) {
        return 0;
    }
    CkxODB database(databaseId, databaseName, 0);
    int ok = 1;
    int opened = 0;
    // The rundo checker reports a foreign report here; callers learn of it
    // from the message alone.
    int wrongType = 0;

    if (database.IsValid() == 0) {
        ok = 0;
    }
    if (ok == 1 && database.IsOpen() == 0) {
        opened = database.Open(0);
    }

    // A checker runs only on a valid database; its 0 is a pass.
    const int type = simulatorType;
    switch (type) {
    case checks::kVarnoReport.type:
        ok = ok == 1 && CheckVarnoReport(&database, messages, &warnings) == 0 ? 1 : 0;
        break;
    case checks::kDorvikReport.type:
        ok = ok == 1 && CheckDorvikReport(&database, messages, &warnings) == 0 ? 1 : 0;
        break;
    case checks::kRundoReport.type:
        ok = ok == 1 && CheckRundoReport(&database, messages, &warnings, &wrongType) == 0 ? 1 : 0;
        break;
    case checks::kTesvanReport.type:
        ok = ok == 1 && CheckTesvanReport(&database, messages, &warnings) == 0 ? 1 : 0;
        break;
    default:
        // The other known types pass unchecked, whatever the database.
        ok = static_cast<unsigned int>(type) < checks::kTypeCount ? 1 : 0;
    }
    if (static_cast<unsigned int>(type) < checks::kTypeCount) {
        checkedType = simulatorType;
    }

    if (opened != 0) {
        database.Close(0);
    }
    return ok;
}
