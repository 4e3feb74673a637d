// Every line that CheckSimReport may write, written out here on purpose
// rather than taken from the library's tables: a line the library writes
// that is not here is a fault.
#ifndef FUZZ_REPORT_MESSAGES_H
#define FUZZ_REPORT_MESSAGES_H

#include <string_view>

namespace fuzzcase {

bool IsReportMessage(std::string_view line);
// True when `text` is how a report message starts (a host failure may stop
// a message that is written in parts).
bool IsReportMessageStart(std::string_view text);

}  // namespace fuzzcase

#endif
