#include "entry/check_sim_report.h"

#include "entry/dispatch_table.h"

#include "host/odb.h"
#include "host/text.h"

int CheckSimReport(unsigned int databaseId, char* databaseName, KX_SIMULATOR_TYPE simulatorType,
                   CkxString* messages, int& warnings, KX_SIMULATOR_TYPE& checkedType)
{
    if (databaseName == nullptr && messages == nullptr) {
        return 0;
    }
    CkxODB database(databaseId, databaseName, 0);
    // An invalid database is neither opened nor checked.
    const bool valid = database.IsValid() != 0;
    const int opened = valid && database.IsOpen() == 0 ? database.Open(0) : 0;

    int ok = 0;
    const DispatchEntry entry = DispatchFor(static_cast<unsigned int>(simulatorType));
    if (entry.known) {
        // The rundo checker reports a foreign report here; callers learn of
        // it from the message alone.
        int wrongType = 0;
        ok = entry.checker == nullptr ||
             (valid && entry.checker(&database, messages, &warnings, &wrongType) == 0);
        checkedType = simulatorType;
    }

    if (opened != 0) {
        database.Close(0);
    }
    return ok;
}
