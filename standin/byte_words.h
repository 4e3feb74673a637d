// Eight bytes of a text read as one word, for the loader's scans of long
// runs of plain bytes: a test of all eight at once, and where the first byte
// that passes it stands.
#ifndef STANDIN_BYTE_WORDS_H
#define STANDIN_BYTE_WORDS_H

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace standin::bytewords {

static_assert(std::endian::native == std::endian::little, "a word's first byte is its lowest");

constexpr std::size_t kBytes = 8;
constexpr std::uint64_t kEach = 0x0101010101010101u;
constexpr std::uint64_t kHigh = 0x8080808080808080u;

// The eight bytes of `text` from `at`, all of which it holds.
inline std::uint64_t WordAt(std::string_view text, std::size_t at)
{
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, kBytes);
    return word;
}

// The high bit of each byte of `word` that is zero, and of no other byte:
// no carry crosses a byte.
inline std::uint64_t ZeroBytes(std::uint64_t word)
{
    return ~(((word & ~kHigh) + ~kHigh) | word) & kHigh;
}

inline std::uint64_t BytesEqual(std::uint64_t word, unsigned char value)
{
    return ZeroBytes(word ^ (kEach * value));
}

// Bytes below 0x20, the control characters of ASCII.
inline std::uint64_t ControlBytes(std::uint64_t word)
{
    return ZeroBytes(word & (kEach * 0xE0u));
}

// Bytes of 0x80 and above, which are not ASCII.
inline std::uint64_t HighBytes(std::uint64_t word)
{
    return word & kHigh;
}

// Where the first byte marked in `marks` stands; `marks` is not zero.
inline std::size_t FirstMarked(std::uint64_t marks)
{
    return static_cast<std::size_t>(std::countr_zero(marks)) / kBytes;
}

}  // namespace standin::bytewords

#endif
