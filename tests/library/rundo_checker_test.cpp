// CheckRundoReport and CheckPelgoReport, its twin of the same build: the
// version row and wrongType, limit 4, the silent soft rows, and lines that
// follow whatever the text held.
#include "tests/library/checker_run.h"
#include "tests/library/report_objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace librarytest {
namespace {

using reportfacts::kRundo;

// The lines of the keys, in the order given.
std::string Lines(const std::vector<std::string>& keys)
{
    // The facts are rundo's even when the case runs against pelgo, so the shared cases also
    // require both checkers to write the same lines.
    return reportfacts::LinesOf(kRundo, keys);
}

// Put in the text before each run and expected at its start afterwards, so a checker that empties
// or replaces the text is caught.
const std::string kEarlier = "Line from before the check.\n";

// One shortcoming and its effects: the keys taken out of a complete object, the stream count, the
// wrongType set beforehand, then what must come back. The text in appended is only what the
// checker adds.
struct RundoCase {
    const char* name;
    std::vector<std::string> absent;
    int streams;
    int wrongTypeBefore;
    int result;
    int wrongType;
    std::string appended;
};

// Cases on the rows after the version row, run against both checkers.
std::vector<RundoCase> BuildCases()
{
    const std::vector<std::string> liquid = {"LIGHT LIQUID VISCOSITY", "LIGHT LIQUID SURFACE TENSION"};
    // Listed in table order, because Lines keeps the order it is given and the text is compared as
    // a whole.
    const std::vector<std::string> groups = {"SPECIFICATION CHECK", "STREAMS",           "FEED CHECK", "VAPOR CHECK",
                                             "LIGHT LIQUID CHECK",  "HEAVY LIQUID CHECK"};
    // clang-format off
    return {
        {"every key, four streams",                          {},                               4, 0, 0, 0, ""},
        {"a wrongType already set is not reset",             {},                               4, 1, 0, 1, ""},
        {"equipment absent, everything after still checked", {"SPECIFICATION CHECK"},          4, 0, 1, 0, Lines({"SPECIFICATION CHECK"})},
        {"component mass fractions absent: silent",          {"COMPONENT MASS FRAC"},          4, 0, 0, 0, Lines({"COMPONENT MASS FRAC"})},
        {"vapor viscosity absent: silent",                   {"VAPOR VISCOSITY"},              4, 0, 0, 0, Lines({"VAPOR VISCOSITY"})},
        {"feed check absent skips its row",                  {"FEED CHECK"},                   4, 0, 1, 0, Lines({"FEED CHECK"})},
        {"vapor check absent skips its row",                 {"VAPOR CHECK"},                  4, 0, 1, 0, Lines({"VAPOR CHECK"})},
        {"light liquid rows absent",                         liquid,                           4, 0, 1, 0, Lines(liquid)},
        {"heavy liquid check absent skips its rows",         {"HEAVY LIQUID CHECK"},           4, 0, 1, 0, Lines({"HEAVY LIQUID CHECK"})},
        {"heavy liquid surface tension absent",              {"HEAVY LIQUID SURFACE TENSION"}, 4, 0, 1, 0, Lines({"HEAVY LIQUID SURFACE TENSION"})},
        {"five streams",                                     {},                               5, 0, 1, 0, reportfacts::WidthLine(4)},
        {"no streams",                                       {"STREAMS"},                      4, 0, 1, 0, Lines({"STREAMS"})},
        {"every group absent, lines in table order",         groups,                           4, 0, 1, 0, Lines(groups)},
    };
    // clang-format on
}

// What differs between the two checkers, so that one list of cases can run against both. The facts
// give the expected lookups, which are not shared, since each twin has its own version keys.
struct Twin {
    const char* name;
    DirectChecker checker;
    const reportfacts::ReportFacts* facts;
    std::string object;
    standin::CheckInfo complete;
    // The version key a complete object holds.
    std::string versionKey;
};

// The order is relied on: the version tests take rundo at index 0 and pelgo at index 1.
std::vector<Twin> Twins()
{
    return {
        {"rundo", Rundo(), &kRundo, kRundoObject, CompleteRundoInfo(), "RUNDO BUILD NUMBER"},
        {"pelgo", Pelgo(), &reportfacts::kPelgo, kPelgoObject, CompletePelgoInfo(), "PELGO VERSION"},
    };
}

// Runs one twin on a database that holds only its own object, with the earlier text already in
// place.
CheckerOutcome RunTwin(const Twin& twin, const standin::CheckInfo& info, int streams, int wrongTypeBefore,
                       bool withWrongType = true)
{
    standin::CheckInfo withStreams = info;
    // The list is resized only if the key is still there. The case without streams has removed it,
    // and setting it regardless would put it back and undo the case; its stream count of 4 is
    // therefore ignored.
    if (withStreams.count("STREAMS") != 0) {
        withStreams["STREAMS"] = Streams(streams);
    }
    CheckerSetup setup;
    setup.document = DocumentWith(twin.object, withStreams);
    setup.text = kEarlier;
    setup.wrongType = wrongTypeBefore;
    setup.withWrongType = withWrongType;
    return RunChecker(twin.checker, setup);
}

class RundoCheckerTest : public StandinTest {};

// Thirteen cases for each twin, 26 runs. Besides the outcome, each run compares the keys looked up
// with those the facts predict, so a row that should be skipped under an absent group, or one
// looked up out of turn, shows even when the text is right.
TEST_F(RundoCheckerTest, ReportsEveryShortcomingAfterTheEarlierTextAndNeverWarns)
{
    for (const Twin& twin : Twins()) {
        for (const RundoCase& rundo : BuildCases()) {
            SCOPED_TRACE(std::string(twin.name) + ": " + rundo.name);
            const CheckerOutcome outcome =
                RunTwin(twin, Without(twin.complete, rundo.absent), rundo.streams, rundo.wrongTypeBefore);
            EXPECT_EQ(outcome.result, rundo.result);
            // Expected of each case, the silent rows included: a missing soft key neither fails
            // the report nor counts as a warning.
            EXPECT_EQ(outcome.warnings, 0);
            // A wrongType of 1 set beforehand must still be 1 after a run that finds nothing
            // wrong, so the checker may set the flag but not clear it.
            EXPECT_EQ(outcome.wrongType, rundo.wrongType);
            EXPECT_EQ(outcome.text, kEarlier + rundo.appended);
            EXPECT_EQ(LookedUpKeys(outcome.calls), reportfacts::LookupsWhenAbsent(*twin.facts, rundo.absent));
        }
    }
}

// Here pelgo is held against its own facts, not rundo's as in the shared cases.
TEST_F(RundoCheckerTest, EachKeyAbsentAloneHasTheEffectsOfItsRow)
{
    ExpectEachKeyAbsentAlone(Rundo(), kRundo);
    ExpectEachKeyAbsentAlone(Pelgo(), reportfacts::kPelgo);
}

// Each case strips the version key from a complete object and puts back only the keys it names.
// Either of rundo's two keys is enough for rundo, while the other twin's key counts as none: the
// report is then fatal and marked as the wrong type.
TEST_F(RundoCheckerTest, VersionRowFailsOnlyWithoutItsOwnVersionKeys)
{
    using standin::Value;
    struct VersionCase {
        const char* name;
        const Twin* twin;
        std::vector<std::string> versionKeys;
        int result;
        int wrongType;
        std::string appended;
        // When false, the run has no wrongType flag to set, so 0 is expected for it although the
        // row still fails with 1 and writes its line.
        bool withWrongType = true;
    };
    // Kept in a named vector because the cases hold pointers into it; it must outlive them and
    // must not grow.
    const std::vector<Twin> twins = Twins();
    const Twin* rundo = &twins[0];
    const Twin* pelgo = &twins[1];
    const std::string wrong = reportfacts::kWrongSimulator;
    // clang-format off
    const std::vector<VersionCase> cases = {
        {"rundo: build number",                rundo, {"RUNDO BUILD NUMBER"},                  0, 0, ""},
        {"rundo: build number and version",    rundo, {"RUNDO BUILD NUMBER", "RUNDO VERSION"}, 0, 0, ""},
        {"rundo: version only",                rundo, {"RUNDO VERSION"},                       0, 0, ""},
        {"rundo: neither",                     rundo, {},                                      1, 1, wrong},
        {"rundo: neither, and no wrongType flag: still reported and fatal",
                                               rundo, {},                                      1, 0, wrong, false},
        {"rundo: only the pelgo key",          rundo, {"PELGO VERSION"},                       1, 1, wrong},
        {"pelgo: its version",                 pelgo, {"PELGO VERSION"},                       0, 0, ""},
        {"pelgo: neither",                     pelgo, {},                                      1, 1, wrong},
        {"pelgo: only the rundo keys",         pelgo, {"RUNDO BUILD NUMBER", "RUNDO VERSION"}, 1, 1, wrong},
    };
    // clang-format on
    for (const VersionCase& version : cases) {
        SCOPED_TRACE(version.name);
        // A complete object holds a single version key, so removing it leaves none, and the case's
        // own list then decides what is present.
        standin::CheckInfo info = Without(version.twin->complete, {version.twin->versionKey});
        for (const std::string& key : version.versionKeys) {
            info[key] = Value::OfText("1.0");
        }
        const CheckerOutcome outcome = RunTwin(*version.twin, info, 4, 0, version.withWrongType);
        EXPECT_EQ(outcome.result, version.result);
        EXPECT_EQ(outcome.warnings, 0);
        EXPECT_EQ(outcome.wrongType, version.wrongType);
        EXPECT_EQ(outcome.text, kEarlier + version.appended);
        // Only the key that a complete object holds matters here. With just "RUNDO VERSION"
        // present, "RUNDO BUILD NUMBER" counts as absent and the facts add the lookup of the
        // second key. With neither present the lookups are the same, as the second key is tried
        // whether or not it is found.
        const bool versionAbsent = std::find(version.versionKeys.begin(), version.versionKeys.end(),
                                             version.twin->versionKey) == version.versionKeys.end();
        EXPECT_EQ(LookedUpKeys(outcome.calls),
                  reportfacts::LookupsWhenAbsent(*version.twin->facts, versionAbsent
                                                                           ? std::vector{version.twin->versionKey}
                                                                           : std::vector<std::string>{}));
    }
}

// The first key is taken away so that the row has to go on to its second one. The slot is cleared
// once before the pair and not again until the next row.
TEST_F(RundoCheckerTest, TheTwoVersionKeysShareOneClear)
{
    standin::CheckInfo info = Without(CompleteRundoInfo(), {"RUNDO BUILD NUMBER"});
    info["RUNDO VERSION"] = standin::Value::OfText("7");
    const CheckerOutcome outcome = RunTwin(Twins()[0], info, 4, 0);
    // Reduced to clears and lookups, since only their order relative to each other is in question.
    const std::vector<std::string> slotCalls =
        CallsMatching(outcome.calls, {"CkxSlot::Clear", "CkxGenericObject::GetValue"});
    const std::vector<std::string> expectedStart = {
        "CkxSlot::Clear()",
        "CkxGenericObject::GetValue(\"RUNDO BUILD NUMBER\", <CkxSlot>) -> 0",
        "CkxGenericObject::GetValue(\"RUNDO VERSION\", <CkxSlot>) -> 1",
        "CkxSlot::Clear()",
        "CkxGenericObject::GetValue(\"SPECIFICATION CHECK\", <CkxSlot>) -> 1",
    };
    // Stops the test if there are fewer than five calls; begin() + 5 below would otherwise run
    // past the end.
    ASSERT_GE(slotCalls.size(), expectedStart.size());
    EXPECT_EQ(std::vector<std::string>(slotCalls.begin(), slotCalls.begin() + 5), expectedStart);
}

}  // namespace
}  // namespace librarytest
