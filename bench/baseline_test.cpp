// Each baseline must make the host calls of its check, in the same order,
// and answer as the check does; otherwise the benchmark compares unlike work.
// The hand-written check must do so on any database, not only on the
// benchmark's.
#include "bench/baseline.h"

#include "host/text.h"
#include "simreportcheck/check_sim_report.h"
#include "standin/database.h"
#include "standin/instrument.h"
#include "tests/support/report_facts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using reportfacts::KeyFact;
using reportfacts::ReportFacts;

// What one run of a check leaves behind, in a form two runs can be compared by. The numbers start
// at -1, so a check that leaves warnings or checkedType unwritten differs from one that writes
// another value there.
struct Outcome {
    int result = -1;
    int warnings = -1;
    KX_SIMULATOR_TYPE checkedType = static_cast<KX_SIMULATOR_TYPE>(-1);
    std::string messages;
    std::vector<std::string> calls;  // as trace lines, arguments and answers included
    long long objectsLeft = 0;
};

struct Call {
    unsigned int databaseId = 0;
    const char* databaseName = nullptr;
    KX_SIMULATOR_TYPE simulatorType{};
    // Null: no text object is given.
    const char* earlierText = nullptr;
};

// Runs one check and gathers its outcome. The text is made before the live count is taken and
// before recording starts, and is released only on return, so neither shows up in the outcome.
Outcome RunRecorded(SimReportCall check, const Call& call)
{
    Outcome outcome;
    std::unique_ptr<CkxString> messages;
    if (call.earlierText != nullptr) {
        messages = std::make_unique<CkxString>(call.earlierText);
    }
    const long long liveBefore = standin::LiveObjects();
    standin::StartRecording();
    outcome.result = check(call.databaseId, const_cast<char*>(call.databaseName), call.simulatorType, messages.get(),
                           outcome.warnings, outcome.checkedType);
    standin::StopRecording();
    // Each outcome keeps its own copy of the lines, since ExpectAlike needs the calls of two runs
    // at once.
    for (const standin::HostCall& hostCall : standin::RecordedCalls()) {
        outcome.calls.push_back(standin::TraceLine(hostCall));
    }
    outcome.objectsLeft = standin::LiveObjects() - liveBefore;
    // With no text object the messages stay empty, so two such runs agree here and are told apart
    // by their other fields.
    if (messages != nullptr) {
        outcome.messages = messages->GetText();
    }
    return outcome;
}

// Empty when both records agree, otherwise where they part.
std::string FirstDifference(const std::vector<std::string>& baseline, const std::vector<std::string>& check)
{
    // Stands in for a call past the end of the shorter record, so that a missing call counts as a
    // difference. With three baseline calls and four of the check, i = 3 reports "host call 4:
    // baseline (no more calls)" and the check's fourth line.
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

void ExpectAlike(const Outcome& baseline, const Outcome& check)
{
    EXPECT_EQ(FirstDifference(baseline.calls, check.calls), "");
    EXPECT_EQ(baseline.result, check.result);
    EXPECT_EQ(baseline.warnings, check.warnings);
    EXPECT_EQ(baseline.checkedType, check.checkedType);
    EXPECT_EQ(baseline.messages, check.messages);
    // Both counts are held against zero rather than against each other, as two runs that leave the
    // same number of objects behind would otherwise agree.
    EXPECT_EQ(check.objectsLeft, 0);
    EXPECT_EQ(baseline.objectsLeft, 0);
}

// A text that already holds a line shows whether a message is appended,
// assigned or preceded by emptying the text.
constexpr const char* kEarlierTexts[] = {"", "Earlier line.\n"};

TEST(Baseline, FloorsAndTheHandWrittenCheckMakeTheHostCallsOfTheCheckAndAnswerAlike)
{
    RegisterBaselineDatabases();
    // The count runs on across calls, so the test compares it with its value at the start rather
    // than with zero.
    const unsigned long long foreignBefore = standin::ForeignReleases();
    for (const char* earlierText : kEarlierTexts) {
        for (const BaselineCase& benchCase : BaselineCases()) {
            SCOPED_TRACE(std::string(benchCase.name) + ", text before: \"" + earlierText + "\"");
            const Call call{benchCase.databaseId, nullptr, benchCase.simulatorType, earlierText};
            // One run of the check serves both comparisons below.
            const Outcome check = RunRecorded(CheckSimReport, call);
            // Two empty records would compare equal, so this makes sure that something was
            // recorded at all.
            EXPECT_FALSE(check.calls.empty());
            {
                SCOPED_TRACE("floor");
                ExpectAlike(RunRecorded(benchCase.floor, call), check);
            }
            {
                SCOPED_TRACE("hand-written");
                ExpectAlike(RunRecorded(HandWrittenCheckSimReport, call), check);
            }
        }
    }
    EXPECT_EQ(standin::ForeignReleases(), foreignBefore);
    standin::ForgetAllDatabases();
}

struct NamedDocument {
    std::string name;
    standin::DocumentBuilder document;
};

// Gives access to the report's object inside the document, for changing it in place. at() throws
// when the object is missing, where operator[] would quietly add an empty one.
standin::CheckInfo& InfoOf(standin::DocumentBuilder& document, const ReportFacts& report)
{
    return document.objects.at(report.objectName);
}

// Each report complete, then with each of its keys absent alone, with both
// version keys absent, and with its stream section too wide or of another
// kind; then databases that cannot be checked.
std::vector<NamedDocument> Databases()
{
    std::vector<NamedDocument> databases;
    for (const ReportFacts* report : {&reportfacts::kVarno, &reportfacts::kRundo, &reportfacts::kTesvan}) {
        // Every variant below starts from a fresh copy of this document, so it differs from the
        // complete one only by its own change.
        const standin::DocumentBuilder complete = CompleteReport(*report);
        databases.push_back({std::string(report->word) + " complete", complete});
        for (const KeyFact& fact : report->keys) {
            NamedDocument without{std::string(report->word) + " without " + fact.key, complete};
            // Erasing a key that the document lacks changes nothing, so a fact that CompleteReport
            // leaves out needs no case of its own.
            InfoOf(without.document, *report).erase(fact.key);
            databases.push_back(without);
            // push_back stored a copy, so erasing the second key here leaves the database without
            // the first key alone as it was. The list ends up with both.
            if (fact.orKey != nullptr) {
                InfoOf(without.document, *report).erase(fact.orKey);
                without.name += " or " + std::string(fact.orKey);
                databases.push_back(without);
            }
        }
        if (report->streamLimit != 0) {
            NamedDocument wide{std::string(report->word) + " one stream too many", complete};
            // One more than the limit is the narrowest list that is too wide: for a limit of 5,
            // six streams.
            std::vector<std::string> streams(static_cast<std::size_t>(report->streamLimit) + 1, "S");
            InfoOf(wide.document, *report)[reportfacts::kStreamsKey] = standin::Value::OfList(streams);
            databases.push_back(wide);
            NamedDocument text{std::string(report->word) + " one stream as a text", complete};
            InfoOf(text.document, *report)[reportfacts::kStreamsKey] = standin::Value::OfText("FEED");
            databases.push_back(text);
            NamedDocument other{std::string(report->word) + " streams of another kind", complete};
            InfoOf(other.document, *report)[reportfacts::kStreamsKey] = standin::Value::OfOtherKind();
            databases.push_back(other);
        }
        NamedDocument invalidObject{std::string(report->word) + " object invalid", complete};
        // The object stays among the document's objects; only its entry in this set makes the
        // difference.
        invalidObject.document.invalidObjects.insert(report->objectName);
        databases.push_back(invalidObject);
        NamedDocument unavailable{std::string(report->word) + " object not handed out", complete};
        unavailable.document.unavailableObjects.insert(report->objectName);
        databases.push_back(unavailable);
    }
    // One builder serves the state cases in turn. Each flag is set back before the next one
    // changes, so every stored copy departs from a complete report in a single respect.
    standin::DocumentBuilder state = CompleteReport(reportfacts::kTesvan);
    databases.push_back({"no object", standin::DocumentBuilder{}});
    state.valid = false;
    databases.push_back({"invalid", state});
    state.valid = true;
    state.opens = false;
    databases.push_back({"does not open", state});
    state.opens = true;
    state.open = true;
    databases.push_back({"already open", state});
    state.open = false;
    state.ready = false;
    databases.push_back({"not ready", state});
    return databases;
}

TEST(Baseline, TheHandWrittenCheckAnswersAsTheCheckOnAnyDatabase)
{
    const std::vector<NamedDocument> databases = Databases();
    // Database i is registered under firstId + i, so the fourth has id 1003, and the loops below
    // rebuild the id from the index. The range lies clear of the benchmark's own ids, 101 to 502.
    const unsigned int firstId = 1000;
    for (std::size_t i = 0; i < databases.size(); ++i) {
        standin::RegisterDatabase(firstId + static_cast<unsigned int>(i), databases[i].document.Build());
    }
    const char* const heldName = "held database";
    // Stays in scope until the test ends, because the calls with id 0 below pass this name for
    // every type.
    const standin::HeldDocument held(heldName, standin::ReadDocument("{}"));
    // Every type meets every database, so a check also runs on databases built for another report.
    for (int type = -1; type <= 8; ++type) {
        const auto simulatorType = static_cast<KX_SIMULATOR_TYPE>(type);
        for (std::size_t i = 0; i < databases.size(); ++i) {
            for (const char* earlierText : kEarlierTexts) {
                SCOPED_TRACE("type " + std::to_string(type) + ", " + databases[i].name + ", text before: \"" +
                             earlierText + "\"");
                const Call call{firstId + static_cast<unsigned int>(i), nullptr, simulatorType, earlierText};
                // The two arguments may be evaluated in either order. That does not matter to the
                // comparison, as each run has its own recording, live count and text.
                ExpectAlike(RunRecorded(HandWrittenCheckSimReport, call), RunRecorded(CheckSimReport, call));
            }
        }
        SCOPED_TRACE("type " + std::to_string(type) + ", a named database and no text");
        // The only call here that passes a name and a null text pointer; the calls above pass an
        // id, a null name and a text.
        const Call call{0, heldName, simulatorType, nullptr};
        ExpectAlike(RunRecorded(HandWrittenCheckSimReport, call), RunRecorded(CheckSimReport, call));
    }
    standin::ForgetAllDatabases();
}

}  // namespace
