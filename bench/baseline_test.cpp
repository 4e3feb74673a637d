// Each baseline must make the host calls of its check, in the same order,
// and answer as the check does; otherwise the benchmark compares unlike work.
#include "bench/baseline.h"

#include "host/text.h"
#include "simreportcheck/check_sim_report.h"
#include "standin/database.h"
#include "standin/instrument.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int result = -1;
    int warnings = -1;
    KX_SIMULATOR_TYPE checkedType = static_cast<KX_SIMULATOR_TYPE>(-1);
    std::string messages;
    std::vector<std::string> calls;  // as trace lines, arguments and answers included
    long long objectsLeft = 0;
};

Outcome RunRecorded(SimReportCall call, const BaselineCase& benchCase, const char* earlierText)
{
    Outcome outcome;
    CkxString messages(earlierText);
    const long long liveBefore = standin::LiveObjects();
    standin::StartRecording();
    outcome.result =
        call(benchCase.databaseId, nullptr, benchCase.simulatorType, &messages, outcome.warnings, outcome.checkedType);
    standin::StopRecording();
    outcome.objectsLeft = standin::LiveObjects() - liveBefore;
    for (const standin::HostCall& hostCall : standin::RecordedCalls()) {
        outcome.calls.push_back(standin::TraceLine(hostCall));
    }
    outcome.messages = messages.GetText();
    return outcome;
}

// Empty when both records agree, otherwise where they part.
std::string FirstDifference(const std::vector<std::string>& baseline, const std::vector<std::string>& check)
{
    const auto CallAt = [](const std::vector<std::string>& calls, std::size_t i) {
        return i < calls.size() ? calls[i] : std::string("(no more calls)");
    };
    for (std::size_t i = 0; i < baseline.size() || i < check.size(); ++i) {
        if (CallAt(baseline, i) != CallAt(check, i)) {
            return "host call " + std::to_string(i + 1) + ": baseline " + CallAt(baseline, i) + ", check " +
                   CallAt(check, i);
        }
    }
    return "";
}

TEST(Baseline, MakesTheHostCallsOfItsCheckAndAnswersAlike)
{
    RegisterBaselineDatabases();
    const unsigned long long foreignBefore = standin::ForeignReleases();
    // A text that already holds a line shows whether a message is appended,
    // assigned or preceded by emptying the text.
    for (const char* earlierText : {"", "Earlier line.\n"}) {
        for (const BaselineCase& benchCase : BaselineCases()) {
            SCOPED_TRACE(std::string(benchCase.name) + ", text before: \"" + earlierText + "\"");
            const Outcome check = RunRecorded(CheckSimReport, benchCase, earlierText);
            const Outcome baseline = RunRecorded(benchCase.baseline, benchCase, earlierText);

            EXPECT_EQ(FirstDifference(baseline.calls, check.calls), "");
            EXPECT_FALSE(check.calls.empty());
            EXPECT_EQ(baseline.result, check.result);
            EXPECT_EQ(baseline.warnings, check.warnings);
            EXPECT_EQ(baseline.checkedType, check.checkedType);
            EXPECT_EQ(baseline.messages, check.messages);
            EXPECT_EQ(check.objectsLeft, 0);
            EXPECT_EQ(baseline.objectsLeft, 0);
        }
    }
    EXPECT_EQ(standin::ForeignReleases(), foreignBefore);
    standin::ForgetAllDatabases();
}

}  // namespace
