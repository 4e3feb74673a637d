// The fault sweep (tests/support/fault_sweep.h) over the entry point, the
// checkers called directly and CheckStreamWidth, on a database with every
// key and one with most keys absent, in each of the database's states.
#include "tests/library/report_objects.h"
#include "tests/library/standin_fixture.h"
#include "tests/support/fault_sweep.h"

#include "checkers/report_checkers.h"
#include "checkers/stream_width.h"
#include "simreportcheck/check_sim_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace librarytest {
namespace {

// The id that Attempted registers each scenario's document under. ThroughEntry hands the same id
// to CheckSimReport, so the two must agree for the entry to find that document.
constexpr unsigned int kDatabaseId = 31;

using Call = std::function<int(CkxODB* database, CkxGenericObject* info, CkxString& messages)>;

struct FaultScenario {
    std::string name;
    standin::DocumentBuilder document;
    Call call;
    // For direct calls: the test's own open database, and the object to
    // hand to CheckStreamWidth.
    bool needsDatabase = false;
    // Empty when the call needs no object; the closure is then given a null info.
    std::string infoObject;
};

FaultScenario ThroughEntry(const std::string& name, const standin::DocumentBuilder& document, int type)
{
    const Call call = [type](CkxODB*, CkxGenericObject*, CkxString& messages) {
        int warnings = 0;
        KX_SIMULATOR_TYPE checkedType = static_cast<KX_SIMULATOR_TYPE>(0);
        return CheckSimReport(kDatabaseId, nullptr, static_cast<KX_SIMULATOR_TYPE>(type), &messages, warnings,
                              checkedType);
    };
    return {name, document, call};
}

FaultScenario Direct(const std::string& name, const standin::DocumentBuilder& document,
                     int (*checker)(CkxODB*, CkxString*, int*, int*))
{
    const Call call = [checker](CkxODB* database, CkxGenericObject*, CkxString& messages) {
        int warnings = 0;
        int wrongType = 0;
        return checker(database, &messages, &warnings, &wrongType);
    };
    return {name, document, call, true};
}

// Fits CheckDorvikReportItems, which takes no wrongType, to the signature that Direct expects.
int DorvikItems(CkxODB* database, CkxString* messages, int* warnings, int*)
{
    return CheckDorvikReportItems(database, messages, warnings);
}

FaultScenario StreamWidth(const std::string& name, const standin::DocumentBuilder& document, int limit)
{
    const Call call = [limit](CkxODB*, CkxGenericObject* info, CkxString& messages) {
        return CheckStreamWidth(limit, info, &messages);
    };
    return {name, document, call, true, kVarnoObject};
}

// Every key present; units and profiles that make the dorvik table search a
// text and read both profiles.
standin::DocumentBuilder FullDatabase()
{
    standin::DocumentBuilder document = CompleteDatabase();
    document.objects[kDorvikObject]["FLOW UNITS"] = standin::Value::OfText("kmol/h");
    document.objects[kDorvikObject]["MOLE PROFILE"] = standin::Value::OfNumber(1);
    return document;
}

// Most keys absent, and stream lists too wide, so that most rows write.
standin::DocumentBuilder SparseDatabase()
{
    standin::DocumentBuilder document;
    document.objects[kVarnoObject] = Present({"PHYSICAL PROPERTIES SECTION", "MIXED SUBSTREAM PROPERTIES"});
    document.objects[kVarnoObject]["STREAMS"] = Streams(9);
    document.objects[kRundoObject] = Present({"FEED CHECK"});
    document.objects[kRundoObject]["STREAMS"] = Streams(9);
    document.objects[kPelgoObject] = document.objects[kRundoObject];
    document.objects[kTesvanObject] = Present({"OUTPUT INDEX CHECK"});
    document.objects[kDorvikObject] = Present({"DISTIL PRESENT", "FLOW UNITS"});
    return document;
}

std::vector<FaultScenario> Scenarios()
{
    std::vector<FaultScenario> scenarios;
    for (const bool full : {true, false}) {
        const standin::DocumentBuilder document = full ? FullDatabase() : SparseDatabase();
        const std::string keys = full ? ", every key" : ", most keys absent";
        standin::DocumentBuilder invalid = document;
        invalid.valid = false;
        standin::DocumentBuilder alreadyOpen = document;
        alreadyOpen.open = true;
        standin::DocumentBuilder opensNot = document;
        opensNot.opens = false;

        for (const int type : {1, 3, 4, 5}) {
            scenarios.push_back(ThroughEntry("type " + std::to_string(type) + keys, document, type));
        }
        scenarios.push_back(ThroughEntry("unchecked type, closed then opened" + keys, document, 0));
        scenarios.push_back(ThroughEntry("unknown type, closed then opened" + keys, document, 8));
        scenarios.push_back(ThroughEntry("invalid database" + keys, invalid, 1));
        scenarios.push_back(ThroughEntry("already open" + keys, alreadyOpen, 4));
        scenarios.push_back(ThroughEntry("open fails" + keys, opensNot, 1));
        scenarios.push_back(Direct("pelgo checker" + keys, document, CheckPelgoReport));
        scenarios.push_back(Direct("complete dorvik table" + keys, document, DorvikItems));
        scenarios.push_back(StreamWidth("stream width" + keys, document, 5));
    }
    return scenarios;
}

// The scenario as the sweep runs it: the test's own database and object
// made before each attempt, so that their operations are not swept.
class SweptScenario {
public:
    explicit SweptScenario(const FaultScenario& scenario) : scenario_(scenario) {}

    void Prepare()
    {
        standin::RegisterDatabase(kDatabaseId, scenario_.document.Build());
        if (scenario_.needsDatabase) {
            database_.emplace(kDatabaseId, nullptr, 0);
            database_->Open(0);
            if (!scenario_.infoObject.empty()) {
                info_ = database_->InstantiateObject(scenario_.infoObject.c_str(), 0, nullptr);
            }
        }
        messages_.emplace("Line from before the call.\n");
    }
    int Call() { return scenario_.call(database_ ? &*database_ : nullptr, info_, *messages_); }
    void Finish()
    {
        messages_.reset();
        info_ = nullptr;
        database_.reset();
    }
    unsigned long long ForeignReleases() { return standin::ForeignReleases(); }
    // A finding fails the test, unless the test collects them.
    void CollectFindings(std::vector<std::string>& findings) { findings_ = &findings; }
    void Found(const faultsweep::Finding& finding)
    {
        if (findings_ != nullptr) {
            findings_->emplace_back(finding.what);
            return;
        }
        ADD_FAILURE() << "operation " << finding.fault << " failing: " << finding.what << " (" << finding.count << ")";
    }

private:
    const FaultScenario& scenario_;
    std::vector<std::string>* findings_ = nullptr;
    std::optional<CkxODB> database_;
    CkxGenericObject* info_ = nullptr;
    std::optional<CkxString> messages_;
};

// Recognised by the "::~" that C++ puts in a destructor's qualified name.
bool IsDestructor(const standin::HostCall& call)
{
    return call.operation.find("::~") != std::string::npos;
}

class FaultInjectionTest : public StandinTest {};

TEST_F(FaultInjectionTest, AFailingHostOperationLeavesNothingBehind)
{
    for (const FaultScenario& scenario : Scenarios()) {
        SCOPED_TRACE(scenario.name);
        SweptScenario swept(scenario);
        // The record of a clean call counts what the sweep counts.
        swept.Prepare();
        standin::StartRecording();
        swept.Call();
        standin::StopRecording();
        const std::vector<standin::HostCall>& calls = standin::RecordedCalls();
        const auto recorded = static_cast<unsigned long long>(std::count_if(
            calls.begin(), calls.end(), [](const standin::HostCall& call) { return !IsDestructor(call); }));
        swept.Finish();

        const unsigned long long operations = faultsweep::Sweep<standin::HostError, SweptScenario>(swept).Run();
        EXPECT_GT(operations, 0u);
        EXPECT_EQ(operations, recorded) << "the record and the operation count disagree";
        // One fault reads better as one report than as a cascade.
        if (HasFailure()) {
            return;
        }
    }
}

// The sweep's negative controls: the varno checker called by a caller that
// goes on with the database after a host error, and by one that leaks what
// it made when one comes. The sweep must find each.
TEST_F(FaultInjectionTest, TheSweepFindsWhatAFaultyCallerDoes)
{
    const Call closesAfterFault = [](CkxODB* database, CkxGenericObject*, CkxString& messages) {
        int warnings = 0;
        try {
            return CheckVarnoReport(database, &messages, &warnings);
        } catch (const standin::HostError&) {
            database->Close(0);
            throw;
        }
    };
    // Its slot outlives a host error, until the test ends.
    std::vector<std::unique_ptr<CkxSlot>> kept;
    const Call leaksOnFault = [&kept](CkxODB* database, CkxGenericObject*, CkxString& messages) {
        int warnings = 0;
        kept.push_back(std::make_unique<CkxSlot>(nullptr, KX_SLOT_ANY));
        const int result = CheckVarnoReport(database, &messages, &warnings);
        kept.pop_back();
        return result;
    };
    struct Control {
        FaultScenario scenario;
        const char* finding;
    };
    const Control controls[] = {
        {{"closes after a fault", FullDatabase(), closesAfterFault, true}, "host operations after the fault"},
        {{"leaks on a fault", FullDatabase(), leaksOnFault, true},
         faultsweep::kLeftAlive[static_cast<int>(standin::HostClass::Slot)]},
    };
    for (const Control& control : controls) {
        SCOPED_TRACE(control.scenario.name);
        std::vector<std::string> findings;
        SweptScenario swept(control.scenario);
        swept.CollectFindings(findings);
        faultsweep::Sweep<standin::HostError, SweptScenario>(swept).Run();
        EXPECT_NE(std::find(findings.begin(), findings.end(), control.finding), findings.end());
    }
}

}  // namespace
}  // namespace librarytest
