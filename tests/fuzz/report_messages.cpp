/*
 * Matches text against the messages listed in the reports' facts, either as a whole line or as a
 * beginning. The comparison is exact, and an empty text counts as a beginning.
 */
#include "tests/fuzz/report_messages.h"

#include "tests/support/report_facts.h"

#include <string>
#include <vector>

namespace fuzzcase {
namespace {

const std::vector<std::string> kMessages = reportfacts::CheckedMessages();

}  // namespace

bool IsReportMessage(std::string_view line)
{
    for (const std::string& message : kMessages) {
        if (line == message) {
            return true;
        }
    }
    return false;
}

bool IsReportMessageStart(std::string_view text)
{
    for (const std::string& message : kMessages) {
        if (message.starts_with(text)) {
            return true;
        }
    }
    return false;
}

}  // namespace fuzzcase
