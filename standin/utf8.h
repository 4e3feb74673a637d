// Reading UTF-8 one code point at a time, for the loader's check of a
// document's bytes and the quoting of texts (standin/quote.h); header only,
// so that each library and simcheck has it.
#ifndef STANDIN_UTF8_H
#define STANDIN_UTF8_H

#include <cstddef>
#include <string_view>

namespace standin {

// Length of the UTF-8 sequence at `at`, or 0 when it is not well formed
// (overlong, a surrogate, past U+10FFFF or cut short).
inline std::size_t SequenceLength(std::string_view text, std::size_t at)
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

// The code point of the well-formed sequence of `length` bytes at `at`.
inline char32_t CodePointAt(std::string_view text, std::size_t at, std::size_t length)
{
    char32_t point = static_cast<unsigned char>(text[at]) & (0x7F >> (length == 1 ? 0 : length));
    for (std::size_t k = 1; k < length; ++k) {
        point = (point << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    }
    return point;
}

}  // namespace standin

#endif
