// Quoting a text so that it stays one line and reads as it is: for error
// lines (a piece of the input, or the whole line) and for JSON texts (the
// trace, simcheck's --json form). Header only, so that each stand-in library
// and simcheck has it.
#ifndef STANDIN_QUOTE_H
#define STANDIN_QUOTE_H

#include "standin/escaped_code_points.h"
#include "standin/utf8.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace standin {

struct Quoting {
    enum class Escapes {
        // Only \n, \r and \t have short forms; a byte that is not UTF-8 is
        // \xNN, which shows the byte itself.
        ErrorLine,
        // JSON's: \b and \f too, and a byte that is not UTF-8 is \ufffd, as
        // JSON has no escape for a byte.
        Json,
    };
    Escapes escapes = Escapes::Json;
    // In double quotes, with `"` and `\` escaped.
    bool quoted = true;
    // Code points written before the text is cut and "..." ends it, a byte
    // that is not UTF-8 counting as one.
    std::size_t most = std::string_view::npos;
};

// A piece of the input in an error line, such as a name or a token.
inline constexpr Quoting kInputPiece{Quoting::Escapes::ErrorLine, true, 200};
// A whole error line, whose pieces of input are quoted already.
inline constexpr Quoting kErrorLine{Quoting::Escapes::ErrorLine, false};
// A JSON string.
inline constexpr Quoting kJsonText{Quoting::Escapes::Json, true};

// What displays as nothing or as something else, or changes how other
// characters display; escaped as \uXXXX (past U+FFFF, JSON's two surrogates).
inline bool IsEscaped(char32_t point)
{
    if (point < 0x80) {
        return point < 0x20 || point == 0x7F;
    }
    const auto* after = std::upper_bound(std::begin(kEscapedCodePoints), std::end(kEscapedCodePoints), point,
                                         [](char32_t p, const CodePointRange& range) { return p < range.first; });
    return after != std::begin(kEscapedCodePoints) && point <= (after - 1)->last;
}

namespace quoting {

inline void AppendHex(std::string& to, unsigned int value, int digits, const char* alphabet)
{
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        to += alphabet[(value >> shift) & 0xF];
    }
}

inline void AppendUnicodeEscape(std::string& to, char32_t point)
{
    if (point > 0xFFFF) {
        const char32_t offset = point - 0x10000;
        AppendUnicodeEscape(to, 0xD800 + (offset >> 10));
        AppendUnicodeEscape(to, 0xDC00 + (offset & 0x3FF));
        return;
    }
    to += "\\u";
    AppendHex(to, point, 4, "0123456789abcdef");
}

inline const char* ShortEscape(char32_t point, const Quoting& how)
{
    const bool json = how.escapes == Quoting::Escapes::Json;
    switch (point) {
    case '"':
        return how.quoted ? "\\\"" : nullptr;
    case '\\':
        return how.quoted ? "\\\\" : nullptr;
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    case '\b':
        return json ? "\\b" : nullptr;
    case '\f':
        return json ? "\\f" : nullptr;
    default:
        return nullptr;
    }
}

}  // namespace quoting

// Appends `text` to `to` as `how` says; appended in place, since a trace's
// list of texts may be tens of megabytes.
inline void AppendQuoted(std::string& to, std::string_view text, const Quoting& how)
{
    if (how.quoted) {
        to += '"';
    }
    std::size_t at = 0;
    for (std::size_t points = 0; at < text.size() && points < how.most; ++points) {
        const std::size_t length = SequenceLength(text, at);
        if (length == 0) {
            if (how.escapes == Quoting::Escapes::Json) {
                to += "\\ufffd";
            } else {
                to += "\\x";
                quoting::AppendHex(to, static_cast<unsigned char>(text[at]), 2, "0123456789ABCDEF");
            }
            ++at;
            continue;
        }
        const char32_t point = CodePointAt(text, at, length);
        if (const char* shortForm = quoting::ShortEscape(point, how)) {
            to += shortForm;
        } else if (IsEscaped(point)) {
            quoting::AppendUnicodeEscape(to, point);
        } else {
            to.append(text, at, length);
        }
        at += length;
    }
    if (at < text.size()) {
        to += "...";
    }
    if (how.quoted) {
        to += '"';
    }
}

inline std::string Quoted(std::string_view text, const Quoting& how)
{
    std::string quoted;
    AppendQuoted(quoted, text, how);
    return quoted;
}

}  // namespace standin

#endif
