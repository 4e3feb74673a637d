/*
 * Renders a finished check as plain lines or as one JSON object and passes it to the caller's
 * writer in fragments, which must be joined in call order with nothing between them. Both forms
 * turn trace calls into text one at a time. Two separate string helpers shorten a name and escape
 * a text for one-line messages.
 */
#include "tools/simcheck/output.h"

#include "standin/utf8.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <utility>

namespace {

std::string JsonText(std::string text)
{
    // The replace handler turns bytes that are not UTF-8 into U+FFFD, where the default would
    // throw; dump adds the quotes.
    return nlohmann::json(std::move(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void WritePlain(const CheckOutcome& outcome, const Writer& write)
{
    // Any result but 1 reads as fail here, while the JSON form keeps the number.
    write(outcome.result == 1 ? "pass\n" : "fail\n");
    write("warnings: " + std::to_string(outcome.warnings) + "\n");
    write("checked type: " + (outcome.checkedType ? std::to_string(*outcome.checkedType) : "none") + "\n");
    write(outcome.messages);
    if (outcome.trace != nullptr) {
        write("trace:\n");
        for (const standin::HostCall& call : *outcome.trace) {
            write("  ");
            write(standin::TraceLine(call));
            write("\n");
        }
    }
}

void WriteJson(const CheckOutcome& outcome, const Writer& write)
{
    // Written by hand to keep the key order and spacing fixed; only the
    // texts need the library's escaping.
    write("{\"result\": " + std::to_string(outcome.result) + ", \"warnings\": " + std::to_string(outcome.warnings) +
          ", \"checkedType\": " + (outcome.checkedType ? std::to_string(*outcome.checkedType) : "null") +
          ", \"messages\": " + JsonText(outcome.messages));
    // A null trace omits the key; an empty one still gives [].
    if (outcome.trace != nullptr) {
        write(", \"trace\": [");
        for (std::size_t i = 0; i < outcome.trace->size(); ++i) {
            write(i == 0 ? "" : ", ");
            write(JsonText(standin::TraceLine((*outcome.trace)[i])));
        }
        write("]");
    }
    write("}\n");
}

std::string ShortName(const std::string& name)
{
    const std::string_view kept = standin::FirstCodePoints(name, 200);
    // Sizes are in bytes, so a smaller view means a cut: 201 ASCII letters become 200 plus "...",
    // while 200 stay unchanged.
    return kept.size() < name.size() ? std::string(kept) + "..." : name;
}

std::string OneLine(const std::string& text)
{
    std::string line;
    char escape[16];
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = standin::SequenceLength(text, at);
        if (length == 0) {
            // Without the inner cast, a signed char 0xFF would widen to FFFFFFFF instead of
            // printing \xFF.
            std::snprintf(escape, sizeof escape, "\\x%02X",
                          static_cast<unsigned int>(static_cast<unsigned char>(text[at])));
            line += escape;
            // Step one byte, since a zero length would never advance the loop.
            ++at;
            continue;
        }
        const char32_t point = standin::CodePointAt(text, at, length);
        if (point == '\n') {
            line += "\\n";
        } else if (point == '\r') {
            line += "\\r";
        } else if (point == '\t') {
            line += "\\t";
        } else if (standin::NeedsEscape(point)) {
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned int>(point));
            line += escape;
        } else {
            line.append(text, at, length);
        }
        at += length;
    }
    return line;
}
