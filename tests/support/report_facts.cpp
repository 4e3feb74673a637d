#include "tests/support/report_facts.h"

#include "checkers/report_checkers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace reportfacts {
namespace {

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
    for (const Report* report : kReports) {
        if (report->type != kNoType) {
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
        lines += FactOf(report, key).message;
    }
    return lines;
}

std::vector<std::string> Lookups(const ReportFacts& report)
{
    std::vector<std::string> keys;
    for (const KeyFact& fact : report.keys) {
        keys.emplace_back(fact.key);
    }
    return keys;
}

std::vector<std::string> LookupsWithout(const ReportFacts& report, std::string_view absent)
{
    const KeyFact& absentFact = FactOf(report, absent);
    std::vector<std::string> keys;
    bool skipping = false;
    for (const KeyFact& fact : report.keys) {
        if (skipping && fact.depth > absentFact.depth) {
            continue;
        }
        skipping = false;
        keys.emplace_back(fact.key);
        if (&fact == &absentFact) {
            if (fact.orKey != nullptr) {
                keys.emplace_back(fact.orKey);
            }
            if (fact.stops) {
                break;
            }
            skipping = true;
        }
    }
    return keys;
}

std::vector<std::string> NestedUnder(const ReportFacts& report, const std::vector<std::string>& keys)
{
    std::vector<std::string> nested;
    for (const std::string& key : keys) {
        const KeyFact& parent = FactOf(report, key);
        bool under = false;
        for (const KeyFact& fact : report.keys) {
            if (under && fact.depth <= parent.depth) {
                break;
            }
            if (under) {
                nested.emplace_back(fact.key);
            }
            under = under || &fact == &parent;
        }
    }
    return nested;
}

std::vector<std::string> TopRows(const ReportFacts& report)
{
    std::vector<std::string> rows;
    for (const KeyFact& fact : report.keys) {
        if (fact.depth == 0) {
            rows.emplace_back(fact.key);
        }
    }
    return rows;
}

std::vector<std::string> TopRowsAfter(const ReportFacts& report, std::string_view key)
{
    const KeyFact& after = FactOf(report, key);
    std::vector<std::string> rows;
    bool seen = false;
    for (const KeyFact& fact : report.keys) {
        if (seen && fact.depth == 0) {
            rows.emplace_back(fact.key);
        }
        seen = seen || &fact == &after;
    }
    return rows;
}

std::vector<std::string> CheckedKeys()
{
    std::vector<std::string> keys;
    for (const CheckedReport& checked : CheckedReports()) {
        for (const KeyFact& fact : checked.facts->keys) {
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
        if (checked.facts->streamLimit != 0) {
            AddOnce(messages, WidthLine(checked.facts->streamLimit));
        }
    }
    return messages;
}

}  // namespace reportfacts
