// The benchmark's cases: per checked type, a database with every key present
// and one whose check-info object holds no key at all.
#include "bench/baseline.h"

#include "tests/support/report_facts.h"

#include "checkers/registry.h"

#include "standin/database.h"

#include <string_view>

namespace {

using standin::CheckInfo;
using standin::DocumentBuilder;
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

DocumentBuilder HoldingOnly(const char* objectName, CheckInfo info)
{
    DocumentBuilder document;
    document.objects[objectName] = std::move(info);
    return document;
}

DocumentBuilder VarnoAllPresent()
{
    return CompleteReport(reportfacts::kVarno);
}

DocumentBuilder RundoAllPresent()
{
    return CompleteReport(reportfacts::kRundo);
}

DocumentBuilder TesvanAllPresent()
{
    return CompleteReport(reportfacts::kTesvan);
}

// The dorvik check reads none of it; its database holds it all the same.
DocumentBuilder DorvikAllPresent()
{
    return CompleteReport(reportfacts::kDorvikItems);
}

DocumentBuilder VarnoAllAbsent()
{
    return HoldingOnly(reportfacts::kVarno.objectName, {});
}

DocumentBuilder RundoAllAbsent()
{
    return HoldingOnly(reportfacts::kRundo.objectName, {});
}

DocumentBuilder TesvanAllAbsent()
{
    return HoldingOnly(reportfacts::kTesvan.objectName, {});
}

DocumentBuilder DorvikAllAbsent()
{
    return HoldingOnly(reportfacts::kDorvik.objectName, {});
}

// The type value that the registry gives the report.
constexpr KX_SIMULATOR_TYPE TypeOf(const checks::Report& report)
{
    return static_cast<KX_SIMULATOR_TYPE>(report.type);
}

}  // namespace

DocumentBuilder CompleteReport(const reportfacts::ReportFacts& report)
{
    CheckInfo info;
    for (const reportfacts::KeyFact& fact : report.keys) {
        if (!fact.outOfComplete && std::string_view(fact.key) != reportfacts::kStreamsKey) {
            info[fact.key] = Number();
        }
        if (fact.orKey != nullptr) {
            info[fact.orKey] = Number();
        }
    }
    if (report.streamLimit != 0) {
        info[reportfacts::kStreamsKey] = StreamList(static_cast<unsigned int>(report.streamLimit));
    }
    return HoldingOnly(report.objectName, std::move(info));
}

std::span<const BaselineCase> BaselineCases()
{
    // Built on first use: the baselines live in another file.
    static const BaselineCase cases[] = {
        {"varno/all_present", TypeOf(checks::kVarnoReport), 101, VarnoAllPresent, kVarnoAllPresentFloor},
        {"varno/all_absent", TypeOf(checks::kVarnoReport), 102, VarnoAllAbsent, kVarnoAllAbsentFloor},
        {"dorvik/all_present", TypeOf(checks::kDorvikReport), 301, DorvikAllPresent, kDorvikFloor},
        {"dorvik/all_absent", TypeOf(checks::kDorvikReport), 302, DorvikAllAbsent, kDorvikFloor},
        {"rundo/all_present", TypeOf(checks::kRundoReport), 401, RundoAllPresent, kRundoAllPresentFloor},
        {"rundo/all_absent", TypeOf(checks::kRundoReport), 402, RundoAllAbsent, kRundoAllAbsentFloor},
        {"tesvan/all_present", TypeOf(checks::kTesvanReport), 501, TesvanAllPresent, kTesvanAllPresentFloor},
        {"tesvan/all_absent", TypeOf(checks::kTesvanReport), 502, TesvanAllAbsent, kTesvanAllAbsentFloor},
    };
    return cases;
}

void RegisterBaselineDatabases()
{
    for (const BaselineCase& benchCase : BaselineCases()) {
        standin::RegisterDatabase(benchCase.databaseId, benchCase.makeDocument().Build());
    }
}
