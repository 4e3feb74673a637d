// The registry against the reports' facts, both ways: every registered
// report, those that no type reaches included, names its checker, word,
// check-info object and first step as the facts do, in the order that the
// tools rely on; and every report of the facts is registered, since the
// tests, the tools and the catalogue list the reports from the registry.
#include "tests/support/report_facts.h"

#include "checkers/registry.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace librarytest {
namespace {

using checks::kNoType;
using checks::kRegistry;
using checks::kTypeCount;
using checks::Report;

TEST(RegistryTest, EveryReportIsRegisteredAsItsFactsSay)
{
    for (const Report* report : kRegistry) {
        SCOPED_TRACE(report->checker);
        const reportfacts::ReportFacts& facts = reportfacts::FactsOf(report->checker);
        EXPECT_EQ(std::string(report->word), facts.word);
        EXPECT_EQ(std::string(report->objectName.Text()), facts.objectName);
        EXPECT_EQ(report->emptiesText, facts.emptiesText);
    }
}

// A report left out of the registry would drop out of every test that
// lists the reports, with nothing failing.
TEST(RegistryTest, EveryReportOfTheFactsIsRegisteredOnce)
{
    for (const reportfacts::ReportFacts* facts : reportfacts::kAllFacts) {
        SCOPED_TRACE(facts->checker);
        int registered = 0;
        for (const Report* report : kRegistry) {
            registered += std::string_view(report->checker) == facts->checker ? 1 : 0;
        }
        EXPECT_EQ(registered, 1);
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
    for (const Report* report : kRegistry) {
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
