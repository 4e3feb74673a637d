// CheckDorvikReport, which stops once the database is ready, and
// CheckDorvikReportItems, the complete dorvik table that no type reaches.
#include "tests/library/checker_run.h"
#include "tests/library/report_objects.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace librarytest {
namespace {

using standin::Value;

// Seeded as the caller's text before each run, so the comparisons show whether a checker appends
// to it, replaces it or leaves it alone.
const std::string kEarlier = "Line from before the check.\n";

class DorvikCheckerTest : public StandinTest {};

TEST_F(DorvikCheckerTest, AcceptsAnyReadyDatabaseWithATextAndTouchesNothing)
{
    // The change is a plain function pointer, so the lambdas in the table capture nothing. A
    // checker's result is 0 for a pass and 1 for a failure, the reverse of what CheckSimReport
    // returns.
    struct DorvikCase {
        const char* name;
        void (*change)(CheckerSetup&);
        int result;
    };
    // The first three rows vary the check-info object, which is missing, complete or invalid, and
    // all pass. The other four each take away something the checker needs, and fail without a
    // warning.
    const DorvikCase cases[] = {
        {"ready, no check-info object at all", [](CheckerSetup& setup) { setup.document.objects.clear(); }, 0},
        {"ready, a complete object", [](CheckerSetup&) {}, 0},
        {"ready, an object whose copy is not valid",
         [](CheckerSetup& setup) { setup.document.invalidObjects = {kDorvikObject}; }, 0},
        {"failed to open", [](CheckerSetup& setup) { setup.document.opens = false; }, 1},
        {"not ready", [](CheckerSetup& setup) { setup.document.ready = false; }, 1},
        {"no text", [](CheckerSetup& setup) { setup.withText = false; }, 1},
        {"no database", [](CheckerSetup& setup) { setup.withDatabase = false; }, 1},
    };
    for (const DorvikCase& dorvik : cases) {
        SCOPED_TRACE(dorvik.name);
        CheckerSetup setup;
        setup.document = DocumentWith(kDorvikObject, CompleteDorvikInfo());
        setup.text = kEarlier;
        // Runs after the document and the text are in place, since a change such as clearing the
        // objects has to act on the finished setup.
        dorvik.change(setup);
        const CheckerOutcome outcome = RunChecker(Dorvik(), setup);
        EXPECT_EQ(outcome.result, dorvik.result);
        EXPECT_EQ(outcome.warnings, 0);
        if (setup.withText) {
            EXPECT_EQ(outcome.text, kEarlier);
        }
        // The readiness query is all it asks; the slot is made and never used.
        const bool ready = setup.document.opens && setup.document.ready;
        // Opening counts too: the "failed to open" row leaves the document's ready flag alone, yet
        // the query must answer 0. Without a text the query is still made and answers 1, so that
        // row fails for the missing text. Without a database there is nothing to ask, and the list
        // is empty.
        const std::vector<std::string> readiness =
            setup.withDatabase ? std::vector<std::string>{ready ? "CkxODB::IsReady() -> 1" : "CkxODB::IsReady() -> 0"}
                               : std::vector<std::string>{};
        // The object and string prefixes are expected to add no lines, so a call on the info
        // object or on the text breaks the match even when the result is right.
        EXPECT_EQ(CallsMatching(outcome.calls, {"CkxODB::", "CkxGenericObject::", "CkxString::"}), readiness);
        // The slot pair is expected in the failing rows too, including the one with no database.
        EXPECT_EQ(CallsMatching(outcome.calls, {"CkxSlot::"}),
                  (std::vector<std::string>{"CkxSlot::CkxSlot(null, 0)", "CkxSlot::~CkxSlot()"}));
    }
}

using reportfacts::kDorvikItems;

// The lookups made when no key is absent. A row that names no lookups of its own expects this full
// list, so a check that has already failed must still go on to the end of the table.
const std::vector<std::string> kEveryItemLookup = reportfacts::LookupsWhenAbsent(kDorvikItems);
// Looked for in the flow units one after another until one is found, so a text in mass units is
// searched for all of them.
const std::vector<std::string> kMolarNeedles(std::begin(reportfacts::kDorvikMolarNeedles),
                                             std::end(reportfacts::kDorvikMolarNeedles));

// The lines of the keys, in the order given.
std::string Lines(const std::vector<std::string>& keys)
{
    return reportfacts::LinesOf(kDorvikItems, keys);
}

// The last two members have defaults, so a row may end after its text. A row that changes just the
// searches still has to spell out the lookups before them.
struct ItemsCase {
    const char* name;
    std::vector<std::string> absent;
    // Set after the absent keys are removed, so a row can drop one key and give another a value,
    // as the row with only a molar profile does.
    standin::CheckInfo changed;
    int result;
    int warnings;
    std::string text;
    std::vector<std::string> lookups = kEveryItemLookup;
    std::vector<std::string> searches = kMolarNeedles;
};

std::vector<ItemsCase> ItemsCases()
{
    // "kmol/h" contains "mol" and ends the search at once, "Mol/s" takes two searches and "KMOL/H"
    // three. Units that are absent or not a text are not searched, so those rows expect an empty
    // list.
    const std::string molar = reportfacts::kDorvikMolarUnits.message;
    // A line in the text need not count as a warning: units that are not a text add this message
    // but leave both result and warnings at 0.
    const std::string unitsError = reportfacts::kDorvikUnitsNotText.message;
    // Without DISTIL PRESENT the profile lookups drop out, so the MOLE PROFILE value set in that
    // row goes unseen and gives neither a line nor a failure.
    const std::vector<std::string> beforeDistillation =
        reportfacts::LookupsWhenAbsent(kDorvikItems, {"DISTIL PRESENT"});
    const std::vector<std::string> every = kEveryItemLookup;
    const Value one = Value::OfNumber(1);
    // clang-format off
    return {
        {"every key present, mass units",             {},                                  {},                                      0, 0, kEarlier},
        {"overall section absent replaces the text",  {"OVERALL CHECK", "COMPONENT NAME"}, {},                                      1, 1, Lines({"OVERALL CHECK", "COMPONENT NAME"})},
        {"equipment absent",                          {"EQUIPMENT NAME"},                  {},                                      1, 0, kEarlier + Lines({"EQUIPMENT NAME"})},
        {"six streams",                               {},                                  {{"STREAMS", Streams(6)}},               1, 0, kEarlier + reportfacts::WidthLine(5)},
        {"flow units absent",                         {"FLOW UNITS"},                      {},                                      0, 1, kEarlier + Lines({"FLOW UNITS"}), every, {}},
        {"flow units a number",                       {},                                  {{"FLOW UNITS", Value::OfNumber(3)}},    0, 0, kEarlier + unitsError, every, {}},
        {"flow units of another kind",                {},                                  {{"FLOW UNITS", Value::OfOtherKind()}},  0, 0, kEarlier + unitsError, every, {}},
        {"flow units kmol/h",                         {},                                  {{"FLOW UNITS", Value::OfText("kmol/h")}}, 0, 1, kEarlier + molar, every, {"mol"}},
        {"flow units Mol/s",                          {},                                  {{"FLOW UNITS", Value::OfText("Mol/s")}},  0, 1, kEarlier + molar, every, {"mol", "Mol"}},
        {"flow units KMOL/H",                         {},                                  {{"FLOW UNITS", Value::OfText("KMOL/H")}}, 0, 1, kEarlier + molar, every, {"mol", "Mol", "MOL"}},
        {"flow units mol and MOL: one line",          {},                                  {{"FLOW UNITS", Value::OfText("mol or MOL")}}, 0, 1, kEarlier + molar, every, {"mol"}},
        {"molar profile only",                        {"MASS PROFILE"},                    {{"MOLE PROFILE", one}},                 1, 0, kEarlier + reportfacts::kDorvikMolarProfileOnly.message},
        {"molar and mass profiles",                   {},                                  {{"MOLE PROFILE", one}},                 0, 1, kEarlier + reportfacts::kDorvikBothProfiles.message},
        {"no profile",                                {"MASS PROFILE"},                    {},                                      0, 0, kEarlier},
        {"distillation absent: no profile looked up", {"DISTIL PRESENT"},                  {{"MOLE PROFILE", one}},                 0, 0, kEarlier, beforeDistillation},
    };
    // clang-format on
}

TEST_F(DorvikCheckerTest, TheCompleteTableReadsUnitsAndProfiles)
{
    for (const ItemsCase& items : ItemsCases()) {
        SCOPED_TRACE(items.name);
        standin::CheckInfo info = Without(CompleteDorvikInfo(), items.absent);
        for (const auto& [key, value] : items.changed) {
            info[key] = value;
        }
        CheckerSetup setup;
        setup.document = DocumentWith(kDorvikObject, info);
        setup.text = kEarlier;
        const CheckerOutcome outcome = RunChecker(DorvikItems(), setup);
        EXPECT_EQ(outcome.result, items.result);
        EXPECT_EQ(outcome.warnings, items.warnings);
        EXPECT_EQ(outcome.text, items.text);
        // Compares whole lists, so an extra, repeated or reordered lookup fails the row as well as
        // a missing one.
        EXPECT_EQ(LookedUpKeys(outcome.calls), items.lookups);
        std::vector<std::string> searches;
        // The needle is the first argument of each recorded Find. Kept in call order, the needles
        // show that the search stops at its first hit: "mol or MOL" must give a single entry.
        for (const standin::HostCall& call : outcome.calls) {
            if (call.operation == "CkxString::Find") {
                searches.push_back(call.arguments.at(0).text);
            }
        }
        EXPECT_EQ(searches, items.searches);
    }
}

TEST_F(DorvikCheckerTest, EachKeyOfTheCompleteTableAbsentAloneHasTheEffectsOfItsRow)
{
    ExpectEachKeyAbsentAlone(DorvikItems(), kDorvikItems);
}

}  // namespace
}  // namespace librarytest
