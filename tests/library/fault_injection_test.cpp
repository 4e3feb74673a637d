// Every host operation of a check made to fail in turn: the host's exception
// must reach the caller as it was thrown, with every host object the call
// made released, no Close after the failure and the database's own object
// left to the database.
#include "tests/library/report_objects.h"
#include "tests/library/standin_fixture.h"

#include "checkers/report_checkers.h"
#include "checkers/stream_width.h"
#include "simreportcheck/check_sim_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace librarytest {
namespace {

constexpr unsigned int kDatabaseId = 31;

using Call = std::function<int(CkxODB* database, CkxGenericObject* info, CkxString& messages)>;

struct FaultScenario {
    std::string name;
    standin::Document document;
    Call call;
    // For direct calls: the test's own open database, and the object to
    // hand to CheckStreamWidth.
    bool needsDatabase = false;
    std::string infoObject;
};

FaultScenario ThroughEntry(const std::string& name, const standin::Document& document, int type)
{
    const Call call = [type](CkxODB*, CkxGenericObject*, CkxString& messages) {
        int warnings = 0;
        KX_SIMULATOR_TYPE checkedType = static_cast<KX_SIMULATOR_TYPE>(0);
        return CheckSimReport(kDatabaseId, nullptr, static_cast<KX_SIMULATOR_TYPE>(type), &messages, warnings,
                              checkedType);
    };
    return {name, document, call};
}

FaultScenario Direct(const std::string& name, const standin::Document& document,
                     int (*checker)(CkxODB*, CkxString*, int*, int*))
{
    const Call call = [checker](CkxODB* database, CkxGenericObject*, CkxString& messages) {
        int warnings = 0;
        int wrongType = 0;
        return checker(database, &messages, &warnings, &wrongType);
    };
    return {name, document, call, true};
}

int DorvikItems(CkxODB* database, CkxString* messages, int* warnings, int*)
{
    return CheckDorvikReportItems(database, messages, warnings);
}

FaultScenario StreamWidth(const std::string& name, const standin::Document& document, int limit)
{
    const Call call = [limit](CkxODB*, CkxGenericObject* info, CkxString& messages) {
        return CheckStreamWidth(limit, info, &messages);
    };
    return {name, document, call, true, kVarnoObject};
}

// Every key present; units and profiles that make the dorvik table search a
// text and read both profiles.
standin::Document FullDatabase()
{
    standin::Document document = CompleteDatabase();
    document.objects[kDorvikObject]["FLOW UNITS"] = standin::Value::OfText("kmol/h");
    document.objects[kDorvikObject]["MOLE PROFILE"] = standin::Value::OfNumber(1);
    return document;
}

// Most keys absent, and stream lists too wide, so that most rows write.
standin::Document SparseDatabase()
{
    standin::Document document;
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
        const standin::Document document = full ? FullDatabase() : SparseDatabase();
        const std::string keys = full ? ", every key" : ", most keys absent";
        standin::Document invalid = document;
        invalid.valid = false;
        standin::Document alreadyOpen = document;
        alreadyOpen.open = true;
        standin::Document opensNot = document;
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

struct Attempt {
    bool threw = false;
    unsigned long long thrownAt = 0;
    int result = -1;
    unsigned long long operations = 0;
    std::vector<standin::HostCall> calls;
    long long leftAlive = 0;
    unsigned long long foreignReleases = 0;
};

// One call with the `throwAt`-th host operation failing (0: none). The
// test's own objects live in the inner scope, so that what is alive after
// it was made by the call.
Attempt Attempted(const FaultScenario& scenario, unsigned long long throwAt)
{
    standin::RegisterDatabase(kDatabaseId, scenario.document);
    const long long liveBefore = standin::LiveObjects();
    const unsigned long long foreignBefore = standin::ForeignReleases();
    Attempt attempt;
    {
        std::optional<CkxODB> database;
        CkxGenericObject* info = nullptr;
        if (scenario.needsDatabase) {
            database.emplace(kDatabaseId, nullptr, 0);
            database->Open(0);
            if (!scenario.infoObject.empty()) {
                info = database->InstantiateObject(scenario.infoObject.c_str(), 0, nullptr);
            }
        }
        CkxString messages("Line from before the call.\n");

        standin::ThrowAtOperation(throwAt);
        standin::StartRecording();
        try {
            attempt.result = scenario.call(database ? &*database : nullptr, info, messages);
        } catch (const standin::HostError& error) {
            attempt.threw = true;
            attempt.thrownAt = error.OperationNumber();
        }
        standin::StopRecording();
        attempt.operations = standin::OperationsSoFar();
        standin::ThrowAtOperation(0);
        attempt.calls = standin::RecordedCalls();
    }
    attempt.leftAlive = standin::LiveObjects() - liveBefore;
    attempt.foreignReleases = standin::ForeignReleases() - foreignBefore;
    return attempt;
}

bool IsDestructor(const standin::HostCall& call)
{
    return call.operation.find("::~") != std::string::npos;
}

unsigned long long OperationsIn(const std::vector<standin::HostCall>& calls)
{
    return static_cast<unsigned long long>(
        std::count_if(calls.begin(), calls.end(), [](const standin::HostCall& call) { return !IsDestructor(call); }));
}

// The record after the `number`-th operation; destructors are recorded but
// are not operations.
std::vector<standin::HostCall> CallsAfterOperation(const std::vector<standin::HostCall>& calls,
                                                   unsigned long long number)
{
    unsigned long long seen = 0;
    for (auto call = calls.begin(); call != calls.end(); ++call) {
        if (!IsDestructor(*call) && ++seen == number) {
            return {call + 1, calls.end()};
        }
    }
    ADD_FAILURE() << "the record holds fewer than " << number << " operations";
    return {};
}

class FaultInjectionTest : public StandinTest {};

TEST_F(FaultInjectionTest, AFailingHostOperationLeavesNothingBehind)
{
    for (const FaultScenario& scenario : Scenarios()) {
        SCOPED_TRACE(scenario.name);
        const Attempt clean = Attempted(scenario, 0);
        ASSERT_FALSE(clean.threw);
        ASSERT_GT(clean.operations, 0u);
        EXPECT_EQ(clean.leftAlive, 0);
        EXPECT_EQ(OperationsIn(clean.calls), clean.operations) << "the record and the operation count disagree";

        for (unsigned long long failing = 1; failing <= clean.operations; ++failing) {
            SCOPED_TRACE("operation " + std::to_string(failing) + " of " + std::to_string(clean.operations) + " fails");
            const Attempt attempt = Attempted(scenario, failing);
            EXPECT_TRUE(attempt.threw);
            EXPECT_EQ(attempt.thrownAt, failing);
            EXPECT_EQ(attempt.leftAlive, 0);
            EXPECT_EQ(attempt.foreignReleases, 0u);
            EXPECT_FALSE(Contains(CallsAfterOperation(attempt.calls, failing), "CkxODB::Close"));
            // One fault reads better as one report than as a cascade.
            if (HasFailure()) {
                return;
            }
        }

        const Attempt beyond = Attempted(scenario, clean.operations + 1);
        EXPECT_FALSE(beyond.threw) << "the clean run did not count every operation";
        EXPECT_EQ(beyond.result, clean.result);
    }
}

}  // namespace
}  // namespace librarytest
