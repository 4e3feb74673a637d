#include "tests/library/checker_run.h"

#include "tests/library/report_objects.h"

#include "checkers/report_checkers.h"

#include <optional>

namespace librarytest {

namespace {

// Links the two halves of a run: the document is registered under this number and the CkxODB is
// constructed with it.
constexpr unsigned int kDatabaseId = 41;

}  // namespace

// This checker takes no wrongType, so the lambda drops the fourth argument and the caller's value
// stays as it was. The other lambdas below do the same.
DirectChecker Varno()
{
    return [](CkxODB* database, CkxString* messages, int* warnings, int*) {
        return CheckVarnoReport(database, messages, warnings);
    };
}

// Already has the common signature and needs no lambda.
DirectChecker Rundo()
{
    return CheckRundoReport;
}

DirectChecker Pelgo()
{
    return CheckPelgoReport;
}

DirectChecker Tesvan()
{
    return [](CkxODB* database, CkxString* messages, int* warnings, int*) {
        return CheckTesvanReport(database, messages, warnings);
    };
}

DirectChecker Dorvik()
{
    return [](CkxODB* database, CkxString* messages, int* warnings, int*) {
        return CheckDorvikReport(database, messages, warnings);
    };
}

DirectChecker DorvikItems()
{
    return [](CkxODB* database, CkxString* messages, int* warnings, int*) {
        return CheckDorvikReportItems(database, messages, warnings);
    };
}

// Pairs each checker with the facts it is tested against, so the two must be kept in step. Of the
// two Dorvik checkers only DorvikItems() is listed.
std::vector<std::pair<DirectChecker, const reportfacts::ReportFacts*>> FrameCheckers()
{
    return {
        {Varno(), &reportfacts::kVarno},
        {Rundo(), &reportfacts::kRundo},
        {Tesvan(), &reportfacts::kTesvan},
        {Pelgo(), &reportfacts::kPelgo},
        {DorvikItems(), &reportfacts::kDorvikItems},
    };
}

CheckerOutcome RunChecker(const DirectChecker& checker, const CheckerSetup& setup)
{
    standin::RegisterDatabase(kDatabaseId, setup.document.Build());
    // Both counts are taken after the registration and before the test's own objects, so that the
    // comparison at the end sees only what the run left behind.
    const long long liveBefore = standin::LiveObjects();
    const unsigned long long foreignBefore = standin::ForeignReleases();

    CheckerOutcome outcome;
    outcome.warnings = setup.warnings;
    outcome.wrongType = setup.wrongType;
    {
        // The test's own database and text live in this scope only, so that
        // the live count after it holds nothing but what the checker left.
        std::optional<CkxODB> database;
        if (setup.withDatabase) {
            database.emplace(kDatabaseId, nullptr, 0);
            // Opens only what the constructor has not opened already. The answer of Open is
            // ignored, since a database that fails to open is one of the cases.
            if (setup.openFirst && database->IsOpen() == 0) {
                database->Open(0);
            }
        }
        std::optional<CkxString> text;
        if (setup.withText) {
            text.emplace(setup.text.c_str());
        }
        // Recording covers the checker call alone: building and opening come before it, reading
        // the text and the destructors after it.
        standin::StartRecording();
        // A database or text the setup leaves out reaches the checker as a null pointer.
        outcome.result = checker(database ? &*database : nullptr, text ? &*text : nullptr, &outcome.warnings,
                                 setup.withWrongType ? &outcome.wrongType : nullptr);
        standin::StopRecording();
        outcome.calls = standin::RecordedCalls();
        if (text) {
            outcome.text = TextOf(*text);
        }
    }

    EXPECT_EQ(standin::LiveObjects(), liveBefore) << "a host object made by the checker is still alive";
    EXPECT_EQ(standin::ForeignReleases(), foreignBefore) << "the checker released the database's object";
    return outcome;
}

namespace {

std::string TraceText(const std::string& text)
{
    standin::HostValue value;
    value.kind = standin::HostValue::Kind::Text;
    value.text = text;
    return standin::TraceForm(value);
}

// The lookups and text writes of a check of `info`, in which `absent` alone
// is missing, as trace lines: the line of `absent` is written right after it
// (or its `orKey`) is found absent.
std::vector<std::string> LookupsAndWrites(const reportfacts::ReportFacts& report, const reportfacts::KeyFact& absent,
                                          const standin::CheckInfo& info)
{
    // With an alternate key the row is known to be absent only after the second lookup, so the
    // write is expected there and not after the first.
    const std::string lastTried = absent.orKey != nullptr ? absent.orKey : absent.key;
    std::vector<std::string> calls;
    for (const std::string& key : reportfacts::LookupsWhenAbsent(report, {absent.key})) {
        const bool found = info.count(key) != 0;
        calls.push_back("CkxGenericObject::GetValue(" + TraceText(key) + ", <CkxSlot>) -> " + (found ? "1" : "0"));
        if (key == lastTried && absent.message != nullptr) {
            // A row that replaces or stops assigns the text, others append to it. The trace tells
            // the two apart even where the final text is the same.
            const char* write = absent.replaces || absent.stops ? "CkxString::operator=(" : "CkxString::operator+=(";
            calls.push_back(write + TraceText(absent.message) + ")");
        }
    }
    return calls;
}

}  // namespace

void ExpectEachKeyAbsentAlone(const DirectChecker& checker, const reportfacts::ReportFacts& report)
{
    const CheckerSetup defaults;
    for (const reportfacts::KeyFact& fact : report.keys) {
        if (fact.outOfComplete) {
            continue;
        }
        SCOPED_TRACE(std::string(report.word) + ": " + fact.key + " absent");
        const standin::CheckInfo info = Without(CompleteInfo(report), {fact.key});
        CheckerSetup setup;
        setup.document = DocumentWith(report.objectName, info);
        const CheckerOutcome outcome = RunChecker(checker, setup);

        // Three things drop the caller's text: a check that empties it first, a replacing row and
        // a stop. The expected text is then the row's line alone, otherwise the default text
        // followed by that line.
        const bool startsAfresh = report.emptiesText || fact.replaces || fact.stops;
        const std::string line = fact.message != nullptr ? fact.message : "";
        EXPECT_EQ(outcome.result, fact.fatal ? 1 : 0);
        EXPECT_EQ(outcome.warnings, fact.warns ? 1 : 0);
        EXPECT_EQ(outcome.wrongType, fact.wrongType ? 1 : defaults.wrongType);
        EXPECT_EQ(outcome.text, (startsAfresh ? "" : defaults.text) + line);
        // The filter leaves out CkxString::Empty(), so checks that empty the text compare equal to
        // the same list of lookups and writes.
        EXPECT_EQ(CallsMatching(outcome.calls, {"CkxGenericObject::GetValue", "CkxString::operator"}),
                  LookupsAndWrites(report, fact, info));
    }
}

}  // namespace librarytest
