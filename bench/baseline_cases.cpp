// The benchmark's cases: per checked type, a database with every key present
// and one whose check-info object holds no key at all.
#include "bench/baseline.h"

#include "bench/baseline_calls.h"
#include "bench/report_keys.h"

#include "standin/database.h"

namespace {

using standin::CheckInfo;
using standin::Document;
using standin::Value;

// Values are built field by field: Value's own factories are not exported
// from the stand-in library.
Value Number()
{
    Value value;
    value.kind = Value::Kind::Number;
    value.number = 1.0;
    return value;
}

// The widest list that a limit lets through.
Value StreamList(unsigned int width)
{
    constexpr const char* kStreamNames[] = {"FEED", "TOP", "BOTTOM", "SIDE DRAW", "PURGE"};
    Value value;
    value.kind = Value::Kind::List;
    value.list.assign(kStreamNames, kStreamNames + width);
    return value;
}

template <typename Keys>
void Hold(CheckInfo& info, const Keys& keys)
{
    for (const char* key : keys) {
        info[key] = Number();
    }
}

Document HoldingOnly(const char* objectName, CheckInfo info)
{
    Document document;
    document.objects[objectName] = std::move(info);
    return document;
}

Document VarnoAllPresent()
{
    CheckInfo info;
    Hold(info, kVarnoKeysBeforeStreams);
    Hold(info, kVarnoKeysAfterStreams);
    info[kStreamsKey] = StreamList(kVarnoStreamLimit);
    return HoldingOnly(kVarnoObject, std::move(info));
}

Document RundoAllPresent()
{
    CheckInfo info;
    Hold(info, kRundoKeysBeforeStreams);
    Hold(info, kRundoKeysAfterStreams);
    info[kRundoAlternateVersionKey] = Number();
    info[kStreamsKey] = StreamList(kRundoStreamLimit);
    return HoldingOnly(kRundoObject, std::move(info));
}

Document TesvanAllPresent()
{
    CheckInfo info;
    Hold(info, kTesvanKeys);
    return HoldingOnly(kTesvanObject, std::move(info));
}

Document DorvikAllPresent()
{
    CheckInfo info;
    Hold(info, kDorvikKeys);
    info[kStreamsKey] = StreamList(kDorvikStreamLimit);
    return HoldingOnly(kDorvikObject, std::move(info));
}

Document VarnoAllAbsent()
{
    return HoldingOnly(kVarnoObject, {});
}

Document RundoAllAbsent()
{
    return HoldingOnly(kRundoObject, {});
}

Document TesvanAllAbsent()
{
    return HoldingOnly(kTesvanObject, {});
}

Document DorvikAllAbsent()
{
    return HoldingOnly(kDorvikObject, {});
}

}  // namespace

std::span<const BaselineCase> BaselineCases()
{
    // Built on first use: the baselines live in another file.
    static const BaselineCase cases[] = {
        {"varno/all_present", KX_SIMULATOR_VARNO, 101, VarnoAllPresent, kVarnoAllPresentBaseline},
        {"varno/all_absent", KX_SIMULATOR_VARNO, 102, VarnoAllAbsent, kVarnoAllAbsentBaseline},
        {"dorvik/all_present", KX_SIMULATOR_DORVIK, 301, DorvikAllPresent, kDorvikBaseline},
        {"dorvik/all_absent", KX_SIMULATOR_DORVIK, 302, DorvikAllAbsent, kDorvikBaseline},
        {"rundo/all_present", KX_SIMULATOR_RUNDO, 401, RundoAllPresent, kRundoAllPresentBaseline},
        {"rundo/all_absent", KX_SIMULATOR_RUNDO, 402, RundoAllAbsent, kRundoAllAbsentBaseline},
        {"tesvan/all_present", KX_SIMULATOR_TESVAN, 501, TesvanAllPresent, kTesvanAllPresentBaseline},
        {"tesvan/all_absent", KX_SIMULATOR_TESVAN, 502, TesvanAllAbsent, kTesvanAllAbsentBaseline},
    };
    return cases;
}

void RegisterBaselineDatabases()
{
    for (const BaselineCase& benchCase : BaselineCases()) {
        standin::RegisterDatabase(benchCase.databaseId, benchCase.makeDocument());
    }
}
