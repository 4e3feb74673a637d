// The registry against the reports' facts: every registered report, those
// that no type reaches included, names its checker, word, check-info object
// and first step as the facts do, in the order that the tools rely on.
#include "tests/support/report_facts.h"

#include "checkers/reports.h"

#include <gtest/gtest.h>

#include <string>

namespace librarytest {
namespace {

TEST(RegistryTest, EveryReportIsRegisteredAsItsFactsSay)
{
    for (const Report* report : kReports) {
        SCOPED_TRACE(report->checker);
        const reportfacts::ReportFacts& facts = reportfacts::FactsOf(report->checker);
        EXPECT_EQ(std::string(report->word), facts.word);
        EXPECT_EQ(std::string(report->objectName.Text()), facts.objectName);
        EXPECT_EQ(report->emptiesText, facts.emptiesText);
    }
}

// A report registered as reached by no type must not be taken for the
// report of a known type that passes unchecked.
TEST(RegistryTest, NoTypeIsNoKnownType)
{
    EXPECT_TRUE(kNoType < 0 || kNoType >= kTypeCount);
}

// simcheck lists its words, and the catalogue its sections, in this order.
TEST(RegistryTest, ReachedReportsComeFirstInTheOrderOfTheirTypes)
{
    int previous = kNoType;
    bool unreachedSeen = false;
    for (const Report* report : kReports) {
        SCOPED_TRACE(report->checker);
        if (report->type == kNoType) {
            unreachedSeen = true;
            continue;
        }
        EXPECT_FALSE(unreachedSeen);
        EXPECT_GT(report->type, previous);
        previous = report->type;
    }
}

}  // namespace
}  // namespace librarytest
