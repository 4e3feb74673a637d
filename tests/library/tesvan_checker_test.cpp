// CheckTesvanReport: the stop row that replaces the whole text, the warning
// rows, and no stream-width test.
#include "tests/library/checker_run.h"
#include "tests/library/report_objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace librarytest {
namespace {

// Seeded into the text before each run, so an append, which keeps this line in front, can be told
// from the stop row, which leaves it out.
const std::string kEarlier = "Line from before the check.\n";
// The lines of the keys, in the order given.
std::string Lines(const std::vector<std::string>& keys)
{
    return reportfacts::LinesOf(reportfacts::kTesvan, keys);
}

// One row of the table: the keys taken out of an otherwise complete object, and the exact result,
// warnings and text expected. The text is compared whole, so an extra or misplaced line fails the
// row.
struct TesvanCase {
    const char* name;
    std::vector<std::string> absent;
    int result;
    int warnings;
    std::string text;
};

class TesvanCheckerTest : public StandinTest {};

TEST_F(TesvanCheckerTest, StopsAtAMissingOutputIndexAndOtherwiseAppends)
{
    // Expected without kEarlier in front, because the stop row discards what the text held.
    const std::string stop = Lines({"OUTPUT INDEX CHECK"});
    const std::vector<std::string> every = reportfacts::LookupsWhenAbsent(reportfacts::kTesvan);
    // The expected warnings value does not count keys: two absent warning keys still give 1, and
    // so do all three here. Only the stream summary also sets the result to 1.
    const std::vector<std::string> afterStop = {"COMPONENT DATA", "WEIGHT RATES", "STREAM SUMMARY"};
    // clang-format off
    const std::vector<TesvanCase> cases = {
        {"every key present",                           {},                                 0, 0, kEarlier},
        {"output index absent, the rest present",       {"OUTPUT INDEX CHECK"},             1, 0, stop},
        {"output index absent, the rest absent too",    every,                              1, 0, stop},
        {"component data and weight rates absent",      {"COMPONENT DATA", "WEIGHT RATES"}, 0, 1, kEarlier + Lines({"COMPONENT DATA", "WEIGHT RATES"})},
        {"stream summary absent: fatal and a warning",  {"STREAM SUMMARY"},                 1, 1, kEarlier + Lines({"STREAM SUMMARY"})},
        {"everything after the output index absent",    afterStop,                          1, 1, kEarlier + Lines(afterStop)},
    };
    // clang-format on
    for (const TesvanCase& tesvan : cases) {
        // All rows run inside one test, so the trace is what names the failing row.
        SCOPED_TRACE(tesvan.name);
        standin::CheckInfo info = Without(CompleteTesvanInfo(), tesvan.absent);
        // However wide, streams are not this checker's business.
        info["STREAMS"] = Streams(40);
        CheckerSetup setup;
        setup.document = DocumentWith(kTesvanObject, info);
        setup.text = kEarlier;
        const CheckerOutcome outcome = RunChecker(Tesvan(), setup);
        EXPECT_EQ(outcome.result, tesvan.result);
        EXPECT_EQ(outcome.warnings, tesvan.warnings);
        EXPECT_EQ(outcome.text, tesvan.text);
        // The lookups are compared too, since a checker could produce the right text and still ask
        // the object for the wrong keys or in another order.
        EXPECT_EQ(LookedUpKeys(outcome.calls), reportfacts::LookupsWhenAbsent(reportfacts::kTesvan, tesvan.absent));
    }
}

TEST_F(TesvanCheckerTest, EachKeyAbsentAloneHasTheEffectsOfItsRow)
{
    ExpectEachKeyAbsentAlone(Tesvan(), reportfacts::kTesvan);
}

}  // namespace
}  // namespace librarytest
