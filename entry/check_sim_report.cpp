// The host headers first: a host SDK may declare KX_SIMULATOR_TYPE itself.
#include "host/odb.h"
#include "host/text.h"

#include "entry/dispatch_table.h"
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

    const DispatchEntry entry = DispatchFor(static_cast<unsigned int>(simulatorType));
    if (!entry.known) {
        ok = 0;
    } else {
        if (entry.checker == nullptr) {
            ok = 1;
        } else if (ok == 1) {
            ok = entry.checker(&database, messages, &warnings, &wrongType) == 0 ? 1 : 0;
        }
        checkedType = simulatorType;
    }

    if (opened != 0) {
        database.Close(0);
    }
    return ok;
}
