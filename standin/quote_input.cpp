#include "standin/document.h"

#include <cstdio>

namespace standin {
namespace {

constexpr std::size_t kMaxQuotedCodePoints = 200;

// Length of the UTF-8 sequence at `at`, or 0 when it is not well formed.
std::size_t SequenceLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    char32_t point = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        point = (point << 6) | (next & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < least[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return 0;
    }
    return length;
}

char32_t CodePointAt(std::string_view text, std::size_t at, std::size_t length)
{
    char32_t point = static_cast<unsigned char>(text[at]) & (0x7F >> (length == 1 ? 0 : length));
    for (std::size_t k = 1; k < length; ++k) {
        point = (point << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    }
    return point;
}

std::string Escape(const char* format, unsigned int value)
{
    char escape[8];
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
        } else if (point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029) {
            quoted += Escape("\\u%04x", static_cast<unsigned int>(point));
        } else {
            quoted.append(text, at, length);
        }
        at += length;
    }
    quoted += at < text.size() ? "...\"" : "\"";
    return quoted;
}

}  // namespace standin
