// The floors: for each case, the host calls of its check, made straight.
// Each knows its case's database, so it tests no answer of the host, and the
// rows of the report's facts are unrolled at compile time, so it walks no
// table: what is left is the cost of the host calls themselves.
#include "bench/baseline.h"

#include "tests/support/report_facts.h"

#include "host/odb.h"
#include "host/text.h"

#include <cstddef>
#include <iterator>
#include <string_view>

namespace {

using reportfacts::KeyFact;

constexpr bool IsStreams(const KeyFact& fact)
{
    return std::string_view(fact.key) == reportfacts::kStreamsKey;
}

void LookUp(CkxGenericObject& info, CkxSlot& slot, const char* key)
{
    slot.Clear();
    info.GetValue(key, slot);
}

// The stream-width test on a list that fits.
void StreamListFits(CkxGenericObject& info)
{
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    slot.Clear();
    info.GetValue(reportfacts::kStreamsKey, slot);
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
    info.GetValue(reportfacts::kStreamsKey, slot);
    messages += reportfacts::kStreamsRow.message;
}

// What a check does before its table, on a database that is ready and holds
// the object: the slot, the readiness query, the object found, instantiated
// and copied, the copy's validity. The varno check empties its text first.
struct OpenedObject {
    OpenedObject(CkxODB& database, const char* objectName, int& warnings, CkxString* emptiedFirst = nullptr)
        : slot(nullptr, KX_SLOT_ANY), info(Instance(database, objectName, emptiedFirst))
    {
        warnings = 0;
        info.IsValid();
    }

    static CkxGenericObject& Instance(CkxODB& database, const char* objectName, CkxString* emptiedFirst)
    {
        if (emptiedFirst != nullptr) {
            emptiedFirst->Empty();
        }
        database.IsReady();
        database.ObjectExists(objectName);
        return *database.InstantiateObject(objectName, 0, nullptr);
    }

    CkxSlot slot;
    CkxGenericObject info;
};

// A check that finds every key: each row looked up in turn, "STREAMS" by the
// stream-width test on a list that fits.
template <const auto& keys, std::size_t row = 0>
void LookUpEvery(OpenedObject& object)
{
    if constexpr (row < std::size(keys)) {
        constexpr KeyFact fact = keys[row];
        if constexpr (IsStreams(fact)) {
            StreamListFits(object.info);
        } else {
            LookUp(object.info, object.slot, fact.key);
        }
        LookUpEvery<keys, row + 1>(object);
    }
}

// A check of an object that holds no key: each top-level row looked up and
// found absent, writing its line, up to a row that stops the check.
template <const auto& keys, std::size_t row = 0>
void FindTopRowsAbsent(OpenedObject& object, CkxString& messages, int& warnings)
{
    if constexpr (row < std::size(keys)) {
        constexpr KeyFact fact = keys[row];
        if constexpr (fact.depth == 0 && IsStreams(fact)) {
            StreamsMissing(object.info, messages);
        } else if constexpr (fact.depth == 0) {
            LookUp(object.info, object.slot, fact.key);
            if constexpr (fact.orKey != nullptr) {
                object.info.GetValue(fact.orKey, object.slot);
            }
            if constexpr (fact.warns) {
                warnings = 1;
            }
            if constexpr (fact.replaces || fact.stops) {
                messages = fact.message;
            } else {
                messages += fact.message;
            }
        }
        if constexpr (!(fact.depth == 0 && fact.stops)) {
            FindTopRowsAbsent<keys, row + 1>(object, messages, warnings);
        }
    }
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

// A check of a complete report.
template <const reportfacts::ReportFacts& report, const auto& keys>
int AllPresent(CkxODB& database, CkxString& messages, int& warnings)
{
    OpenedObject object(database, report.objectName, warnings, report.emptiesText ? &messages : nullptr);
    LookUpEvery<keys>(object);
    return 0;
}

// A check of an object that holds no key.
template <const reportfacts::ReportFacts& report, const auto& keys>
int AllAbsent(CkxODB& database, CkxString& messages, int& warnings)
{
    OpenedObject object(database, report.objectName, warnings, report.emptiesText ? &messages : nullptr);
    FindTopRowsAbsent<keys>(object, messages, warnings);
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

using reportfacts::kRundo;
using reportfacts::kRundoKeys;
using reportfacts::kTesvan;
using reportfacts::kTesvanKeys;
using reportfacts::kVarno;
using reportfacts::kVarnoKeys;

const SimReportCall kVarnoAllPresentFloor = Entry<AllPresent<kVarno, kVarnoKeys>>;
const SimReportCall kVarnoAllAbsentFloor = Entry<AllAbsent<kVarno, kVarnoKeys>>;
const SimReportCall kRundoAllPresentFloor = Entry<AllPresent<kRundo, kRundoKeys>>;
const SimReportCall kRundoAllAbsentFloor = Entry<AllAbsent<kRundo, kRundoKeys>>;
const SimReportCall kTesvanAllPresentFloor = Entry<AllPresent<kTesvan, kTesvanKeys>>;
const SimReportCall kTesvanAllAbsentFloor = Entry<AllAbsent<kTesvan, kTesvanKeys>>;
const SimReportCall kDorvikFloor = Entry<Dorvik>;
