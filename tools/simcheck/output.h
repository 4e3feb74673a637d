// What simcheck prints for a check: the plain form and the JSON form.
#ifndef TOOLS_SIMCHECK_OUTPUT_H
#define TOOLS_SIMCHECK_OUTPUT_H

#include "standin/instrument.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CheckOutcome {
    int result = 0;
    int warnings = 0;
    std::optional<int> checkedType;  // empty when the call did not write it
    std::string messages;            // the text exactly as the library left it
    // With --trace: the host operations that the library called, as the
    // stand-in recorded them (the record itself, which may be large).
    const std::vector<standin::HostCall>* trace = nullptr;
};

// Takes the output piece by piece, so that a long trace is never held whole.
using Writer = std::function<void(std::string_view)>;

// "pass" or "fail", the warnings, the checked type, then the messages; with
// a trace, "trace:" and its lines indented by two blanks.
void WritePlain(const CheckOutcome& outcome, const Writer& write);

// One JSON object on one line: result, warnings, checkedType, messages and,
// with a trace, trace (an array of its lines).
void WriteJson(const CheckOutcome& outcome, const Writer& write);

// The name of the input as an error line echoes it: cut at 200 code points
// (a byte that is not UTF-8 counting as one), then ending with "...", and
// escaped as OneLine escapes it.
std::string ShortName(const std::string& name);

// `text` with what would break the line or change how it displays written
// as JSON escapes and bytes that are not UTF-8 as \xNN, as the document's
// quoting has them (standin::kErrorLine), so that an error about any file
// name or document stays one line of UTF-8.
std::string OneLine(const std::string& text);

#endif
