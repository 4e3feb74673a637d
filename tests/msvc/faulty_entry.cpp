// A deliberately faulty CheckSimReport, for the negative control of the
// fault sweep alone. Its database lives on the heap and is released on the
// normal path only, so a host failure leaks it and the objects it holds; and
// on a failure it still closes the database, a host call after the fault.
#include "checkers/registry.h"
#include "checkers/report_checkers.h"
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
        const int type = simulatorType;
        switch (type) {
        case checks::kVarnoReport.type:
            ok = ok == 1 && CheckVarnoReport(database, messages, &warnings) == 0 ? 1 : 0;
            break;
        case checks::kDorvikReport.type:
            ok = ok == 1 && CheckDorvikReport(database, messages, &warnings) == 0 ? 1 : 0;
            break;
        case checks::kRundoReport.type:
            ok = ok == 1 && CheckRundoReport(database, messages, &warnings, &wrongType) == 0 ? 1 : 0;
            break;
        case checks::kTesvanReport.type:
            ok = ok == 1 && CheckTesvanReport(database, messages, &warnings) == 0 ? 1 : 0;
            break;
        default:
            ok = static_cast<unsigned int>(type) < checks::kTypeCount ? 1 : 0;
            break;
        }
        if (static_cast<unsigned int>(type) < checks::kTypeCount) {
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
