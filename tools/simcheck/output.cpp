#include "output.h"

#include <nlohmann/json.hpp>

#include <cstdio>

std::string FormatPlain(const CheckOutcome& outcome)
{
    std::string text = outcome.result == 1 ? "pass\n" : "fail\n";
    text += "warnings: " + std::to_string(outcome.warnings) + "\n";
    text += "checked type: " + (outcome.checkedType ? std::to_string(*outcome.checkedType) : "none") + "\n";
    text += outcome.messages;
    return text;
}

std::string FormatJson(const CheckOutcome& outcome)
{
    // Written by hand to keep the key order and spacing fixed; only the
    // text needs the library's escaping.
    const std::string messages =
        nlohmann::json(outcome.messages).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return "{\"result\": " + std::to_string(outcome.result) + ", \"warnings\": " + std::to_string(outcome.warnings) +
           ", \"checkedType\": " + (outcome.checkedType ? std::to_string(*outcome.checkedType) : "null") +
           ", \"messages\": " + messages + "}\n";
}

std::string OneLine(const std::string& text)
{
    std::string line;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\t') {
            line += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned int>(byte));
            line += escape;
        } else {
            line += c;
        }
    }
    return line;
}
