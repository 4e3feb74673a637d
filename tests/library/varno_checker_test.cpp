// CheckVarnoReport: its table in order, its gates and the stream-width row
// with limit 5. What the frame does before the table, the text emptied
// first included, is tested once in check_frame_test.cpp.
#include "tests/library/checker_run.h"
#include "tests/library/report_objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace librarytest {
namespace {

using reportfacts::kVarno;

// The lines of the keys, in the order given.
std::string Lines(const std::vector<std::string>& keys)
{
    return reportfacts::LinesOf(kVarno, keys);
}

// One row of the table. The streams number counts only while STREAMS is present; a row that lists
// STREAMS as absent has none, whatever number it carries.
struct VarnoCase {
    const char* name;
    std::vector<std::string> absent;
    int streams;
    int result;
    int warnings;
    std::string text;
};

std::vector<VarnoCase> VarnoCases()
{
    // The line expected once the stream count passes the limit: five streams give an empty text,
    // six give this line and result 1.
    const std::string tooWide = reportfacts::WidthLine(5);
    const std::vector<std::string> totals = {"TOTAL MWMX", "TEMP", "PRES", "MASSVFRA", "MASSSFRA", "TOTAL VOLFLMX"};
    // Unlike the totals, which set only the result, this list mixes both kinds of row, so its case
    // expects result 1 and warnings 1. VAPOR KMX alone, for instance, gives a warning and leaves
    // the result at 0.
    const std::vector<std::string> phases = {"VAPOR MWMX",     "VAPOR CPMX",    "VAPOR KMX",   "VAPOR MUMX",
                                             "LIQUID VOLFLMX", "LIQUID MWMX",   "LIQUID CPMX", "LIQUID MUMX",
                                             "LIQUID KMX",     "LIQUID SIGMAMX"};
    // Serves as the absent list of the empty object. Passing it back to LookupsWhenAbsent yields
    // the keys still asked for when all of these are missing, so that case expects lines for those
    // keys alone.
    const std::vector<std::string> every = reportfacts::LookupsWhenAbsent(kVarno);
    // The two halves of one absent list, split where the width line belongs. With six streams the
    // text must read flowsheet, components, width line, TOTAL MWMX, SIGMAMX; a width line put
    // first or last would fail the case.
    const std::vector<std::string> before = {"FLOWSHEET SECTION", "PHYSICAL PROPERTIES COMPONENTS"};
    const std::vector<std::string> after = {"TOTAL MWMX", "LIQUID SIGMAMX"};
    // clang-format off
    return {
        {"every key, five streams",                          {},                                        5, 0, 0, ""},
        {"only vapor thermal conductivity absent",           {"VAPOR KMX"},                             5, 0, 1, Lines({"VAPOR KMX"})},
        {"physical properties section absent",               {"PHYSICAL PROPERTIES SECTION"},           5, 0, 1, Lines({"PHYSICAL PROPERTIES SECTION"})},
        {"physical properties components absent",            {"PHYSICAL PROPERTIES COMPONENTS"},        5, 0, 1, Lines({"PHYSICAL PROPERTIES COMPONENTS"})},
        {"mixed substream absent",                           {"MIXED SUBSTREAM PROPERTIES"},            5, 1, 0, Lines({"MIXED SUBSTREAM PROPERTIES"})},
        {"vapor phase absent, liquid rows still checked",    {"VAPOR PHASE", "LIQUID MUMX"},            5, 0, 1, Lines({"VAPOR PHASE", "LIQUID MUMX"})},
        {"liquid phase absent",                              {"LIQUID PHASE"},                          5, 1, 0, Lines({"LIQUID PHASE"})},
        {"total stream properties absent",                   {"TOTAL STREAM PROPERTIES"},               5, 1, 0, Lines({"TOTAL STREAM PROPERTIES"})},
        {"every total stream property absent",               totals,                                    5, 1, 0, Lines(totals)},
        {"every phase property absent",                      phases,                                    5, 1, 1, Lines(phases)},
        {"flowsheet and equipment absent: checking goes on", {"FLOWSHEET SECTION", "BLOCK INFO", "TEMP"}, 5, 1, 0, Lines({"FLOWSHEET SECTION", "BLOCK INFO", "TEMP"})},
        {"six streams, every key present",                   {},                                        6, 1, 0, tooWide},
        {"six streams among failures before and after",      {"FLOWSHEET SECTION", "PHYSICAL PROPERTIES COMPONENTS", "TOTAL MWMX", "LIQUID SIGMAMX"},
                                                                                                        6, 1, 1, Lines(before) + tooWide + Lines(after)},
        {"no streams",                                       {"STREAMS"},                               5, 1, 0, Lines({"STREAMS"})},
        {"an empty object",                                  every,                                     5, 1, 1, Lines(reportfacts::LookupsWhenAbsent(kVarno, every))},
    };
    // clang-format on
}

class VarnoCheckerTest : public StandinTest {};

TEST_F(VarnoCheckerTest, ReportsEveryShortcomingInTableOrder)
{
    for (const VarnoCase& varno : VarnoCases()) {
        SCOPED_TRACE(varno.name);
        standin::CheckInfo info = Without(CompleteVarnoInfo(), varno.absent);
        // Assigning through the index operator would put an absent STREAMS back, and the "no
        // streams" case would then run with five streams and expect the wrong text. The test
        // therefore has to come after Without has removed the keys.
        if (info.count("STREAMS") != 0) {
            info["STREAMS"] = Streams(varno.streams);
        }
        CheckerSetup setup;
        setup.document = DocumentWith(kVarnoObject, info);
        // No expected text contains this line, so each case fails if the checker leaves it in
        // place; the first case, with nothing to report, expects an entirely empty text.
        setup.text = "Line from before the check.\n";
        const CheckerOutcome outcome = RunChecker(Varno(), setup);
        EXPECT_EQ(outcome.result, varno.result);
        EXPECT_EQ(outcome.warnings, varno.warnings);
        EXPECT_EQ(outcome.text, varno.text);
        // The expected lookups come from the same absent list as the object, so a row skipped
        // behind an absent gate has to be missing from the recorded calls as well as from the
        // text.
        EXPECT_EQ(LookedUpKeys(outcome.calls), reportfacts::LookupsWhenAbsent(kVarno, varno.absent));
    }
}

TEST_F(VarnoCheckerTest, EachKeyAbsentAloneHasTheEffectsOfItsRow)
{
    // Works from the kVarno table itself, one key at a time; the cases above are needed for what
    // single absences cannot show, such as order, combinations and the stream count.
    ExpectEachKeyAbsentAlone(Varno(), kVarno);
}

}  // namespace
}  // namespace librarytest
