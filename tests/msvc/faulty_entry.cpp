// A deliberately faulty CheckSimReport, for the negative control of the
// fault sweep alone. Its database lives on the heap and is released on the
// normal path only, so a host failure leaks it and the objects it holds; and
// on a failure it still closes the database, a host call after the fault.
#include "entry/dispatch_table.h"
#include "host/odb.h"
#include "simreportcheck/check_sim_report.h"

int CheckSimReport(unsigned int databaseId, char* databaseName, KX_SIMULATOR_TYPE simulatorType, CkxString* messages,
                   int& warnings, KX_SIMULATOR_TYPE& checkedType)
{
    if (databaseName == nullptr && messages == nullptr) {
        return 0;
    }
    CkxODB* database = new CkxODB(databaseId, databaseName, 0);
    int ok = 0;
    try {
        ok = database->IsValid() != 0 ? 1 : 0;
        int opened = 0;
        if (ok == 1 && database->IsOpen() == 0) {
            opened = database->Open(0);
        }
        int wrongType = 0;
        const DispatchEntry entry = DispatchFor(static_cast<unsigned int>(simulatorType));
        if (!entry.known) {
            ok = 0;
        } else {
            if (entry.checker == nullptr) {
                ok = 1;
            } else if (ok == 1) {
                ok = entry.checker(database, messages, &warnings, &wrongType) == 0 ? 1 : 0;
            }
            checkedType = simulatorType;
        }
        if (opened != 0) {
            database->Close(0);
        }
    } catch (...) {
        database->Close(0);
        throw;
    }
    delete database;
    return ok;
}
