// The baselines: for each case, the host calls of its check, made straight.
// Each knows its case's database, so it tests no answer of the host and
// walks no table; what is left is the cost of the host calls themselves.
#include "bench/baseline_calls.h"

#include "bench/report_keys.h"

#include "host/odb.h"
#include "host/text.h"

namespace {

void LookUp(CkxGenericObject& info, CkxSlot& slot, const char* key)
{
    slot.Clear();
    info.GetValue(key, slot);
}

template <typename Keys>
void LookUpEach(CkxGenericObject& info, CkxSlot& slot, const Keys& keys)
{
    for (const char* key : keys) {
        LookUp(info, slot, key);
    }
}

// The stream-width test on a list that fits.
void StreamListFits(CkxGenericObject& info)
{
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    slot.Clear();
    info.GetValue(kStreamsKey, slot);
    slot.IsText();
    slot.IsNumber();
    slot.IsList();
    CStrList streams = slot.List();
    streams.GetLength();
}

// The stream-width test without "STREAMS".
void StreamsMissing(CkxGenericObject& info, CkxString& messages)
{
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    slot.Clear();
    info.GetValue(kStreamsKey, slot);
    messages += "No stream information found in report.\n";
}

// The entry point around a checker, on a database that is valid, closed,
// and opens.
template <int (*checker)(CkxODB&, CkxString&, int&)>
int Entry(unsigned int databaseId, char* databaseName, KX_SIMULATOR_TYPE simulatorType, CkxString* messages,
          int& warnings, KX_SIMULATOR_TYPE& checkedType)
{
    CkxODB database(databaseId, databaseName, 0);
    database.IsValid();
    database.IsOpen();
    database.Open(0);
    const int fatal = checker(database, *messages, warnings);
    checkedType = simulatorType;
    database.Close(0);
    return fatal == 0 ? 1 : 0;
}

int VarnoAllPresent(CkxODB& database, CkxString& messages, int& warnings)
{
    warnings = 0;
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    messages.Empty();
    database.IsReady();
    database.ObjectExists(kVarnoObject);
    CkxGenericObject info(*database.InstantiateObject(kVarnoObject, 0, nullptr));
    info.IsValid();
    LookUpEach(info, slot, kVarnoKeysBeforeStreams);
    StreamListFits(info);
    LookUpEach(info, slot, kVarnoKeysAfterStreams);
    return 0;
}

int VarnoAllAbsent(CkxODB& database, CkxString& messages, int& warnings)
{
    warnings = 0;
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    messages.Empty();
    database.IsReady();
    database.ObjectExists(kVarnoObject);
    CkxGenericObject info(*database.InstantiateObject(kVarnoObject, 0, nullptr));
    info.IsValid();
    LookUp(info, slot, "FLOWSHEET SECTION");
    messages = "Flowsheet section missing from report.\n";
    LookUp(info, slot, "PHYSICAL PROPERTIES SECTION");
    warnings = 1;
    messages += "Physical property section missing from report.\n";
    LookUp(info, slot, "BLOCK INFO");
    messages += "No equipment present in report.  Can not proceed.\n";
    StreamsMissing(info, messages);
    LookUp(info, slot, "TOTAL STREAM PROPERTIES");
    messages += "No information for total stream properties.\n";
    LookUp(info, slot, "MIXED SUBSTREAM PROPERTIES");
    messages += "No mixed substream properties information.\n";
    return 1;
}

int RundoAllPresent(CkxODB& database, CkxString&, int& warnings)
{
    warnings = 0;
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    database.IsReady();
    database.ObjectExists(kRundoObject);
    CkxGenericObject info(*database.InstantiateObject(kRundoObject, 0, nullptr));
    info.IsValid();
    LookUpEach(info, slot, kRundoKeysBeforeStreams);
    StreamListFits(info);
    LookUpEach(info, slot, kRundoKeysAfterStreams);
    return 0;
}

int RundoAllAbsent(CkxODB& database, CkxString& messages, int& warnings)
{
    warnings = 0;
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    database.IsReady();
    database.ObjectExists(kRundoObject);
    CkxGenericObject info(*database.InstantiateObject(kRundoObject, 0, nullptr));
    info.IsValid();
    LookUp(info, slot, "RUNDO BUILD NUMBER");
    info.GetValue(kRundoAlternateVersionKey, slot);
    messages += "Incorrect simulator type.\n";
    LookUp(info, slot, "SPECIFICATION CHECK");
    messages += "No equipment present in report.  Can not proceed.\n";
    StreamsMissing(info, messages);
    LookUp(info, slot, "FEED CHECK");
    messages += "No stream feed properties.\n";
    LookUp(info, slot, "VAPOR CHECK");
    messages += "No stream vapor properties.\n";
    LookUp(info, slot, "LIGHT LIQUID CHECK");
    messages += "No stream light liquid properties.\n";
    LookUp(info, slot, "HEAVY LIQUID CHECK");
    messages += "No stream heavy liquid properties.\n";
    return 1;
}

int TesvanAllPresent(CkxODB& database, CkxString&, int& warnings)
{
    warnings = 0;
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    database.IsReady();
    database.ObjectExists(kTesvanObject);
    CkxGenericObject info(*database.InstantiateObject(kTesvanObject, 0, nullptr));
    info.IsValid();
    LookUpEach(info, slot, kTesvanKeys);
    return 0;
}

int TesvanAllAbsent(CkxODB& database, CkxString& messages, int& warnings)
{
    warnings = 0;
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    database.IsReady();
    database.ObjectExists(kTesvanObject);
    CkxGenericObject info(*database.InstantiateObject(kTesvanObject, 0, nullptr));
    info.IsValid();
    LookUp(info, slot, "OUTPUT INDEX CHECK");
    messages = "Output Index missing from report.\n";
    return 1;
}

// Whatever its database holds: the dorvik check stops once it is ready.
int Dorvik(CkxODB& database, CkxString&, int& warnings)
{
    warnings = 0;
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    database.IsReady();
    return 0;
}

}  // namespace

const SimReportCall kVarnoAllPresentBaseline = Entry<VarnoAllPresent>;
const SimReportCall kVarnoAllAbsentBaseline = Entry<VarnoAllAbsent>;
const SimReportCall kRundoAllPresentBaseline = Entry<RundoAllPresent>;
const SimReportCall kRundoAllAbsentBaseline = Entry<RundoAllAbsent>;
const SimReportCall kTesvanAllPresentBaseline = Entry<TesvanAllPresent>;
const SimReportCall kTesvanAllAbsentBaseline = Entry<TesvanAllAbsent>;
const SimReportCall kDorvikBaseline = Entry<Dorvik>;
