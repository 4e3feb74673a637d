/*
 * Turns the hand-written tables of the header into what a test compares against: a report's facts,
 * the lines that missing keys produce, and the order of lookups. The functions that cover all
 * checked reports start from CheckedReports, which joins the library's registry to the tables
 * through FactsOf. An unknown checker or key prints a message and aborts, so callers have no
 * failure result to handle. The references and pointers handed out lead to constant tables and
 * stay valid for the whole run.
 */
#include "tests/support/report_facts.h"

#include "checkers/registry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace reportfacts {
namespace {

// The linear search keeps entries in the order they were first seen, which a set would lose.
void AddOnce(std::vector<std::string>& list, const std::string& entry)
{
    if (std::find(list.begin(), list.end(), entry) == list.end()) {
        list.push_back(entry);
    }
}

}  // namespace

const ReportFacts& FactsOf(std::string_view checker)
{
    for (const ReportFacts* facts : kAllFacts) {
        if (checker == facts->checker) {
            return *facts;
        }
    }
    std::fprintf(stderr, "report_facts: no facts for %.*s\n", static_cast<int>(checker.size()), checker.data());
    std::abort();
}

std::vector<CheckedReport> CheckedReports()
{
    std::vector<CheckedReport> checked;
    for (const checks::Report* report : checks::kRegistry) {
        // Tested before FactsOf is called, so a registered report without a type needs no facts
        // and does not abort here.
        if (report->type != checks::kNoType) {
            checked.push_back({report->type, &FactsOf(report->checker)});
        }
    }
    return checked;
}

std::string WidthLine(int limit)
{
    return WidthLineReading(std::to_string(limit));
}

std::string WidthLineReading(std::string_view decimal)
{
    return "Width of stream report section greater than " + std::string(decimal) + " streams.\n";
}

const KeyFact& FactOf(const ReportFacts& report, std::string_view key)
{
    for (const KeyFact& fact : report.keys) {
        if (key == fact.key) {
            return fact;
        }
    }
    std::fprintf(stderr, "report_facts: the %s report has no key \"%.*s\"\n", report.word, static_cast<int>(key.size()),
                 key.data());
    std::abort();
}

std::string LinesOf(const ReportFacts& report, const std::vector<std::string>& keys)
{
    std::string lines;
    for (const std::string& key : keys) {
        // The key's row must have a message, since a null one cannot be appended. Lines are simply
        // joined; `replaces` and `stops` are not applied.
        lines += FactOf(report, key).message;
    }
    return lines;
}

std::vector<std::string> LookupsWhenAbsent(const ReportFacts& report, const std::vector<std::string>& absent)
{
    std::vector<std::string> keys;
    // The depth of the absent row whose nested rows are being passed over.
    int skippingBelow = -1;
    for (const KeyFact& fact : report.keys) {
        // With "VAPOR PHASE" (depth 1) absent, the "VAPOR ..." rows at depth 2 are passed over;
        // "LIQUID PHASE", at depth 1 again, ends the skipping.
        if (skippingBelow >= 0 && fact.depth > skippingBelow) {
            continue;
        }
        skippingBelow = -1;
        keys.emplace_back(fact.key);
        if (std::find(absent.begin(), absent.end(), fact.key) == absent.end()) {
            continue;
        }
        if (fact.orKey != nullptr) {
            keys.emplace_back(fact.orKey);
        }
        if (fact.stops) {
            break;
        }
        skippingBelow = fact.depth;
    }
    return keys;
}

std::vector<std::string> CheckedKeys()
{
    std::vector<std::string> keys;
    for (const CheckedReport& checked : CheckedReports()) {
        for (const KeyFact& fact : checked.facts->keys) {
            // The view makes this compare characters; two plain pointers would compare addresses.
            if (std::string_view(fact.key) != kStreamsKey) {
                AddOnce(keys, fact.key);
            }
            if (fact.orKey != nullptr) {
                AddOnce(keys, fact.orKey);
            }
        }
    }
    return keys;
}

std::vector<std::string> CheckedMessages()
{
    std::vector<std::string> messages;
    for (const CheckedReport& checked : CheckedReports()) {
        for (const KeyFact& fact : checked.facts->keys) {
            if (fact.message != nullptr) {
                AddOnce(messages, fact.message);
            }
        }
        // A limit of 0 means no width test, hence no such line.
        if (checked.facts->streamLimit != 0) {
            AddOnce(messages, WidthLine(checked.facts->streamLimit));
        }
    }
    return messages;
}

}  // namespace reportfacts
