// What simcheck prints for a check: the plain form and the JSON form.
#ifndef TOOLS_SIMCHECK_OUTPUT_H
#define TOOLS_SIMCHECK_OUTPUT_H

#include <optional>
#include <string>
#include <vector>

struct CheckOutcome {
    int result = 0;
    int warnings = 0;
    std::optional<int> checkedType;  // empty when the call did not write it
    std::string messages;            // the text exactly as the library left it
    // With --trace: the host operations that the library called, one line each.
    std::optional<std::vector<std::string>> trace;
};

// "pass" or "fail", the warnings, the checked type, then the messages; with
// a trace, "trace:" and its lines indented by two blanks.
std::string FormatPlain(const CheckOutcome& outcome);

// One JSON object on one line: result, warnings, checkedType, messages and,
// with a trace, trace (an array of its lines).
std::string FormatJson(const CheckOutcome& outcome);

// The name of the input as an error line echoes it: cut at 200 code points,
// then ending with "...".
std::string ShortName(const std::string& name);

// `text` with control characters and the Unicode line and paragraph
// separators written as JSON escapes, so that an error about any file name
// or document stays on one line.
std::string OneLine(const std::string& text);

#endif
