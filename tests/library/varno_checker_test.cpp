// CheckVarnoReport: its table in order, its gates, the stream-width row with
// limit 5, and the text it empties before it asks the database anything.
#include "tests/library/checker_run.h"
#include "tests/library/report_objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace librarytest {
namespace {

using reportfacts::kVarno;

const std::vector<std::string> kEveryLookup = reportfacts::Lookups(kVarno);

// The lines of the keys, in the order given.
std::string Lines(const std::vector<std::string>& keys)
{
    return reportfacts::LinesOf(kVarno, keys);
}

// The rows nested under the keys.
std::vector<std::string> NestedUnder(const std::vector<std::string>& keys)
{
    return reportfacts::NestedUnder(kVarno, keys);
}

std::vector<std::string> EveryLookupBut(const std::vector<std::string>& skipped)
{
    std::vector<std::string> lookups;
    for (const std::string& key : kEveryLookup) {
        if (std::find(skipped.begin(), skipped.end(), key) == skipped.end()) {
            lookups.push_back(key);
        }
    }
    return lookups;
}

struct VarnoCase {
    const char* name;
    std::vector<std::string> absent;
    int streams;
    int result;
    int warnings;
    std::string text;
    std::vector<std::string> lookups = kEveryLookup;
};

std::vector<VarnoCase> VarnoCases()
{
    const std::string tooWide = reportfacts::WidthLine(5);
    const std::vector<std::string> totals = NestedUnder({"TOTAL STREAM PROPERTIES"});
    const std::vector<std::string> phases = NestedUnder({"VAPOR PHASE", "LIQUID PHASE"});
    const std::vector<std::string> topRows = reportfacts::TopRows(kVarno);
    return {
        {"every key, five streams", {}, 5, 0, 0, ""},
        {"only vapor thermal conductivity absent", {"VAPOR KMX"}, 5, 0, 1, Lines({"VAPOR KMX"})},
        {"physical properties section absent",
         {"PHYSICAL PROPERTIES SECTION"},
         5,
         0,
         1,
         Lines({"PHYSICAL PROPERTIES SECTION"}),
         EveryLookupBut(NestedUnder({"PHYSICAL PROPERTIES SECTION"}))},
        {"physical properties components absent",
         {"PHYSICAL PROPERTIES COMPONENTS"},
         5,
         0,
         1,
         Lines({"PHYSICAL PROPERTIES COMPONENTS"})},
        {"mixed substream absent",
         {"MIXED SUBSTREAM PROPERTIES"},
         5,
         1,
         0,
         Lines({"MIXED SUBSTREAM PROPERTIES"}),
         EveryLookupBut(NestedUnder({"MIXED SUBSTREAM PROPERTIES"}))},
        {"vapor phase absent, liquid rows still checked",
         {"VAPOR PHASE", "LIQUID MUMX"},
         5,
         0,
         1,
         Lines({"VAPOR PHASE", "LIQUID MUMX"}),
         EveryLookupBut(NestedUnder({"VAPOR PHASE"}))},
        {"liquid phase absent",
         {"LIQUID PHASE"},
         5,
         1,
         0,
         Lines({"LIQUID PHASE"}),
         EveryLookupBut(NestedUnder({"LIQUID PHASE"}))},
        {"total stream properties absent",
         {"TOTAL STREAM PROPERTIES"},
         5,
         1,
         0,
         Lines({"TOTAL STREAM PROPERTIES"}),
         EveryLookupBut(totals)},
        {"every total stream property absent", totals, 5, 1, 0, Lines(totals)},
        {"every phase property absent", phases, 5, 1, 1, Lines(phases)},
        {"flowsheet and equipment absent: both lines, checking goes on",
         {"FLOWSHEET SECTION", "BLOCK INFO", "TEMP"},
         5,
         1,
         0,
         Lines({"FLOWSHEET SECTION", "BLOCK INFO", "TEMP"})},
        {"six streams, every key present", {}, 6, 1, 0, tooWide},
        {"six streams among failures before and after",
         {"FLOWSHEET SECTION", "PHYSICAL PROPERTIES COMPONENTS", "TOTAL MWMX", "LIQUID SIGMAMX"},
         6,
         1,
         1,
         Lines({"FLOWSHEET SECTION", "PHYSICAL PROPERTIES COMPONENTS"}) + tooWide +
             Lines({"TOTAL MWMX", "LIQUID SIGMAMX"})},
        {"no streams", {"STREAMS"}, 5, 1, 0, Lines({"STREAMS"})},
        {"an empty object", EveryLookupBut({}), 5, 1, 1, Lines(topRows), topRows},
    };
}

class VarnoCheckerTest : public StandinTest {};

TEST_F(VarnoCheckerTest, ReportsEveryShortcomingInTableOrder)
{
    for (const VarnoCase& varno : VarnoCases()) {
        SCOPED_TRACE(varno.name);
        standin::CheckInfo info = Without(CompleteVarnoInfo(), varno.absent);
        if (info.count("STREAMS") != 0) {
            info["STREAMS"] = Streams(varno.streams);
        }
        CheckerSetup setup;
        setup.document = DocumentWith(kVarnoObject, info);
        setup.text = "Line from before the check.\n";
        const CheckerOutcome outcome = RunChecker(Varno(), setup);
        EXPECT_EQ(outcome.result, varno.result);
        EXPECT_EQ(outcome.warnings, varno.warnings);
        EXPECT_EQ(outcome.text, varno.text);
        EXPECT_EQ(LookedUpKeys(outcome.calls), varno.lookups);
    }
}

TEST_F(VarnoCheckerTest, EachKeyAbsentAloneHasTheEffectsOfItsRow)
{
    ExpectEachKeyAbsentAlone(Varno(), kVarno);
}

TEST_F(VarnoCheckerTest, EmptiesTheTextBeforeItTestsTheDatabase)
{
    struct EarlyCase {
        const char* name;
        void (*change)(CheckerSetup&);
    };
    const EarlyCase cases[] = {
        {"no database", [](CheckerSetup& setup) { setup.withDatabase = false; }},
        {"database failed to open", [](CheckerSetup& setup) { setup.document.opens = false; }},
        {"database not ready", [](CheckerSetup& setup) { setup.document.ready = false; }},
        {"no check-info object", [](CheckerSetup& setup) { setup.document.objects.clear(); }},
        {"object cannot be instantiated",
         [](CheckerSetup& setup) { setup.document.unavailableObjects = {kVarnoObject}; }},
        {"copy not valid", [](CheckerSetup& setup) { setup.document.invalidObjects = {kVarnoObject}; }},
    };
    for (const EarlyCase& early : cases) {
        SCOPED_TRACE(early.name);
        CheckerSetup setup;
        setup.document = DocumentWith(kVarnoObject, CompleteVarnoInfo());
        early.change(setup);
        const CheckerOutcome outcome = RunChecker(Varno(), setup);
        EXPECT_EQ(outcome.result, 1);
        EXPECT_EQ(outcome.warnings, 0);
        EXPECT_EQ(outcome.text, "");
        EXPECT_TRUE(LookedUpKeys(outcome.calls).empty());
        // Emptied first: before the database is asked whether it is ready.
        const std::vector<std::string> calls = CallsMatching(outcome.calls, {"CkxString::", "CkxODB::"});
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), "CkxString::Empty()");
    }
}

TEST_F(VarnoCheckerTest, WithoutATextAsksTheDatabaseNothing)
{
    CheckerSetup setup;
    setup.document = DocumentWith(kVarnoObject, CompleteVarnoInfo());
    setup.withText = false;
    const CheckerOutcome outcome = RunChecker(Varno(), setup);
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(outcome.warnings, 0);
    EXPECT_EQ(CallsMatching(outcome.calls, {"CkxODB::", "CkxGenericObject::"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace librarytest
