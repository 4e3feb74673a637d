#include "tools/simcheck/output.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

std::string JsonText(const std::string& text)
{
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string FormatPlain(const CheckOutcome& outcome)
{
    std::string text = outcome.result == 1 ? "pass\n" : "fail\n";
    text += "warnings: " + std::to_string(outcome.warnings) + "\n";
    text += "checked type: " + (outcome.checkedType ? std::to_string(*outcome.checkedType) : "none") + "\n";
    text += outcome.messages;
    if (outcome.trace) {
        text += "trace:\n";
        for (const std::string& line : *outcome.trace) {
            text += "  " + line + "\n";
        }
    }
    return text;
}

std::string FormatJson(const CheckOutcome& outcome)
{
    // Written by hand to keep the key order and spacing fixed; only the
    // text needs the library's escaping.
    std::string json = "{\"result\": " + std::to_string(outcome.result) +
                       ", \"warnings\": " + std::to_string(outcome.warnings) +
                       ", \"checkedType\": " + (outcome.checkedType ? std::to_string(*outcome.checkedType) : "null") +
                       ", \"messages\": " + JsonText(outcome.messages);
    if (outcome.trace) {
        json += ", \"trace\": [";
        for (std::size_t i = 0; i < outcome.trace->size(); ++i) {
            json += (i == 0 ? "" : ", ") + JsonText((*outcome.trace)[i]);
        }
        json += "]";
    }
    return json + "}\n";
}

std::string ShortName(const std::string& name)
{
    constexpr std::size_t kMaxCodePoints = 200;
    std::size_t points = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Each code point starts with a byte that is not a continuation byte.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && ++points > kMaxCodePoints) {
            return name.substr(0, i) + "...";
        }
    }
    return name;
}

std::string OneLine(const std::string& text)
{
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        const auto after = i + 2 < text.size() ? static_cast<unsigned char>(text[i + 2]) : 0;
        char escape[8];
        if (text[i] == '\n') {
            line += "\\n";
        } else if (text[i] == '\r') {
            line += "\\r";
        } else if (text[i] == '\t') {
            line += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned int>(byte));
            line += escape;
        } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            // The C1 controls, U+0085 (next line) among them.
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned int>(next));
            line += escape;
            ++i;
        } else if (byte == 0xE2 && next == 0x80 && (after == 0xA8 || after == 0xA9)) {
            line += after == 0xA8 ? "\\u2028" : "\\u2029";
            i += 2;
        } else {
            line += text[i];
        }
    }
    return line;
}
