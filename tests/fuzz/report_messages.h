// Every line that CheckSimReport may write, from the reports' facts rather
// than the library's tables: a line the library writes that is not among
// them is a fault.
#ifndef TESTS_FUZZ_REPORT_MESSAGES_H
#define TESTS_FUZZ_REPORT_MESSAGES_H

#include <string_view>

namespace fuzzcase {

bool IsReportMessage(std::string_view line);
// True when `text` is how a report message starts (a host failure may stop
// a message that is written in parts).
bool IsReportMessageStart(std::string_view text);

}  // namespace fuzzcase

#endif
