/*
 * Turns any bytes into one quoted line that can be printed: well-formed UTF-8 is copied, stray
 * bytes become \xNN, and characters that would break or disguise the line are escaped, up to a
 * limit of code points.
 */
#include "standin/document.h"
#include "standin/utf8.h"

#include <cstdio>

namespace standin {
namespace {

constexpr std::size_t kMaxQuotedCodePoints = 200;

std::string Escape(const char* format, unsigned int value)
{
    char escape[16];
    std::snprintf(escape, sizeof escape, format, value);
    return escape;
}

}  // namespace

std::string QuoteInput(std::string_view text)
{
    std::string quoted = "\"";
    std::size_t at = 0;
    for (std::size_t points = 0; at < text.size() && points < kMaxQuotedCodePoints; ++points) {
        const std::size_t length = SequenceLength(text, at);
        if (length == 0) {
            // Through unsigned char, byte 0xFF prints as \xFF even where char is signed.
            quoted += Escape("\\x%02X", static_cast<unsigned char>(text[at]));
            ++at;
            continue;
        }
        const char32_t point = CodePointAt(text, at, length);
        if (point == '"' || point == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(point);
        } else if (point == '\n') {
            quoted += "\\n";
        } else if (point == '\r') {
            quoted += "\\r";
        } else if (point == '\t') {
            quoted += "\\t";
        } else if (NeedsEscape(point)) {
            // Four digits suffice: the highest point NeedsEscape picks is U+FEFF.
            quoted += Escape("\\u%04x", static_cast<unsigned int>(point));
        } else {
            quoted.append(text, at, length);
        }
        at += length;
    }
    // Text left over means the limit ended the loop; exactly 200 code points get no dots.
    quoted += at < text.size() ? "...\"" : "\"";
    return quoted;
}

}  // namespace standin
