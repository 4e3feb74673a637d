/*
 * Turns a fuzz case into one call of CheckSimReport and holds the outcome to a set of rules.
 * CallOf builds the document and the arguments; RunCheckCall registers that document, makes the
 * call, with a host operation set to fail if the case asks for it, and states each rule through
 * Require. The outputs start at seed values, so that the rules can tell an untouched output from a
 * written one. Host counters read before the call are compared after it, to catch objects left
 * alive or wrongly released.
 */
#include "tests/fuzz/check_call.h"

#include "tests/support/report_facts.h"

#include "tests/fuzz/report_messages.h"
#include "tests/fuzz/violation.h"

#include "host/text.h"
#include "simreportcheck/check_sim_report.h"
#include "standin/database.h"
#include "standin/instrument.h"

#include <optional>
#include <string_view>

namespace fuzzcase {
namespace {

constexpr unsigned int kDatabaseId = 0x5EED;
// Values no call writes, so that an untouched output shows.
constexpr int kWarningsSeed = 7;
// Lies outside the known types 0 to 7, so a written known type cannot look like it.
constexpr auto kTypeSeed = static_cast<KX_SIMULATOR_TYPE>(12345);

bool IsChecked(int type)
{
    for (const reportfacts::CheckedReport& checked : reportfacts::CheckedReports()) {
        if (checked.type == type) {
            return true;
        }
    }
    return false;
}

// True when `text` is whole report lines and nothing else; with
// `cutShort`, the last line may be the start of one.
bool IsReportLines(std::string_view text, bool cutShort)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            return cutShort && IsReportMessageStart(text);
        }
        if (!IsReportMessage(text.substr(0, end + 1))) {
            return false;
        }
        text.remove_prefix(end + 1);
    }
    return true;
}

// A checker either extends the text it was given or starts it afresh.
bool IsPriorTextPlusLines(std::string_view prior, std::string_view after, bool cutShort)
{
    // In the first case prior may be any text, as it is cut off before the lines are checked.
    return (after.starts_with(prior) && IsReportLines(after.substr(prior.size()), cutShort)) ||
           IsReportLines(after, cutShort);
}

}  // namespace

CheckCall CallOf(const CheckCase& checkCase)
{
    standin::DocumentBuilder document = DocumentOf(checkCase);
    std::string databaseName;
    if (checkCase.namesMissingFile) {
        databaseName = "/nonexistent/simreportcheck-fuzz/database.json";
        // Must be set before Build; RunCheckCall then expects that no checker runs.
        document.valid = false;
    }
    return CheckCall{.document = document.Build(),
                     .databaseName = databaseName,
                     .type = checkCase.type,
                     .hasMessages = checkCase.hasMessages,
                     .priorText = checkCase.priorText,
                     .throwAtOperation = checkCase.throwAtOperation};
}

void RunCheckCall(const CheckCall& call)
{
    standin::RegisterDatabase(kDatabaseId, call.document);
    std::string nameBuffer = call.databaseName;
    // An empty name stands for no name, and the call gets null. The buffer is a copy because the
    // argument is a pointer to non-const char.
    char* databaseName = nameBuffer.empty() ? nullptr : nameBuffer.data();
    std::optional<CkxString> messages;
    if (call.hasMessages) {
        messages.emplace(call.priorText.c_str());
    }

    // Read after messages is built and compared while it still exists, so that string does not
    // count as left over from the call.
    const long long liveBefore = standin::LiveObjects();
    const unsigned long long databasesBefore = standin::CountsOf(standin::HostClass::Database).constructed;
    const unsigned long long foreignBefore = standin::ForeignReleases();
    int warnings = kWarningsSeed;
    KX_SIMULATOR_TYPE checkedType = kTypeSeed;
    int result = -1;
    bool threw = false;
    standin::ThrowAtOperation(call.throwAtOperation);
    try {
        result = CheckSimReport(kDatabaseId, databaseName, static_cast<KX_SIMULATOR_TYPE>(call.type),
                                messages ? &*messages : nullptr, warnings, checkedType);
    } catch (const standin::HostError& error) {
        // Any other exception leaves the harness and counts as a crash.
        threw = true;
        Require(error.OperationNumber() == call.throwAtOperation, "the host's exception arrived changed");
    }
    // A call that returns must have stopped short of the failing operation: with 5 set, 4
    // operations may have run, but a return after the fifth means the exception was swallowed.
    Require(threw || call.throwAtOperation == 0 || standin::OperationsSoFar() < call.throwAtOperation,
            "the host operation set to fail did fail, yet the call returned");
    standin::ThrowAtOperation(0);
    standin::ForgetDatabase(kDatabaseId);

    Require(standin::LiveObjects() == liveBefore, "a host object made during the call is still alive");
    Require(standin::ForeignReleases() == foreignBefore, "the library released an object its database owns");

    // With neither input the call must return before it reaches an operation set to fail. The
    // return below is needed, since the later rules expect checkedType to be written for a known
    // type.
    if (databaseName == nullptr && !call.hasMessages) {
        Require(!threw && result == 0, "a call with neither database name nor text must answer 0 at once");
        Require(standin::CountsOf(standin::HostClass::Database).constructed == databasesBefore,
                "a call with neither database name nor text made a database object");
        Require(warnings == kWarningsSeed && checkedType == kTypeSeed,
                "a call with neither database name nor text wrote an output");
        return;
    }

    const bool known = call.type >= 0 && call.type <= 7;
    const bool checkerRuns = IsChecked(call.type) && call.document->valid;
    const std::string after = messages ? messages->GetText() : "";

    if (checkerRuns) {
        // After a throw the seed is allowed too, as the exception may come before warnings is
        // written.
        Require(warnings == 0 || warnings == 1 || (threw && warnings == kWarningsSeed),
                "warnings is neither 0 nor 1 after a checker ran");
    } else {
        Require(warnings == kWarningsSeed, "warnings was written although no checker ran");
    }
    // Type 3 is held to an unchanged text even when its checker runs.
    if (messages && (!checkerRuns || call.type == 3)) {
        Require(after == call.priorText, "the text changed although no checker that writes ran");
    }
    if (messages) {
        Require(IsPriorTextPlusLines(call.priorText, after, threw),
                "the text holds a line that is not a report message");
    }
    if (threw) {
        // The throw may come before or after checkedType is written, so both values pass. The
        // rules further down need a returned result, and result is still -1 here.
        Require(checkedType == kTypeSeed || checkedType == call.type, "checkedType holds a value never passed");
        return;
    }

    Require(result == 0 || result == 1, "the result is neither 0 nor 1");
    Require(checkedType == (known ? static_cast<KX_SIMULATOR_TYPE>(call.type) : kTypeSeed),
            "checkedType is not the type for a known type, or was written for an unknown one");
    if (!known) {
        Require(result == 0, "an unknown type passed");
    } else if (!IsChecked(call.type)) {
        Require(result == 1, "a known type without a checker failed");
    }
    if (IsChecked(call.type) && !checkerRuns) {
        Require(result == 0, "a checked type passed on a database that is not valid");
    }
    // Reached only with a database name, as the call with neither input returned above.
    if (checkerRuns && !call.hasMessages) {
        Require(result == 0 && warnings == 0, "a checker without a text object did not fail with warnings 0");
    }
}

}  // namespace fuzzcase
