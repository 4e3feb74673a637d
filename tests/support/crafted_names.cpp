#include "tests/support/crafted_names.h"

#include <stdexcept>
#include <unordered_map>

namespace craftednames {
namespace {

constexpr std::uint32_t kOffsetBasis = 2166136261u;
constexpr std::uint32_t kPrime = 16777619u;

std::uint32_t Step(std::uint32_t hash, std::string_view text)
{
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * kPrime;
    }
    return hash;
}

// The characters a block is made of: printable ASCII but for the two that
// JSON escapes.
std::string Alphabet()
{
    std::string alphabet;
    for (char c = ' '; c <= '~'; ++c) {
        if (c != '"' && c != '\\') {
            alphabet.push_back(c);
        }
    }
    return alphabet;
}

struct BlockPair {
    std::string first;
    std::string second;
    std::uint32_t after = 0;  // the hash state after either
};

// Two blocks of four characters that take `state` to the same state. The
// last character is XORed into the state and the product is a bijection, so
// two blocks collide when the states after their first three characters
// differ only in the low seven bits and the last characters make up the
// difference; there are far more such pairs than full collisions of three
// characters, which FNV-1a's structure makes rare.
BlockPair Colliding(std::uint32_t state)
{
    const std::string alphabet = Alphabet();
    std::unordered_map<std::uint32_t, std::string> seen;
    std::string block(3, ' ');
    for (const char a : alphabet) {
        block[0] = a;
        for (const char b : alphabet) {
            block[1] = b;
            for (const char c : alphabet) {
                block[2] = c;
                const std::uint32_t after = Step(state, block);
                const auto [earlier, added] = seen.emplace(after >> 7, block);
                if (added) {
                    continue;
                }
                const std::uint32_t difference = (Step(state, earlier->second) ^ after) & 0x7Fu;
                for (const char last : alphabet) {
                    const auto other = static_cast<char>(static_cast<unsigned char>(last) ^ difference);
                    if (alphabet.find(other) != std::string::npos) {
                        BlockPair pair{earlier->second + last, block + other, 0};
                        pair.after = Step(state, pair.first);
                        return pair;
                    }
                }
            }
        }
    }
    throw std::runtime_error("no two blocks of four characters collide");
}

}  // namespace

std::uint32_t Fnv1a(std::string_view text)
{
    return Step(kOffsetBasis, text);
}

std::vector<std::string> FnvCollidingNames(std::size_t count)
{
    std::vector<BlockPair> chain;
    std::uint32_t state = kOffsetBasis;
    while ((std::size_t{1} << chain.size()) < count) {
        chain.push_back(Colliding(state));
        state = chain.back().after;
    }
    std::vector<std::string> names;
    names.reserve(count);
    for (std::size_t n = 0; n < count; ++n) {
        std::string name;
        for (std::size_t bit = 0; bit < chain.size(); ++bit) {
            name += ((n >> bit) & 1) != 0 ? chain[bit].second : chain[bit].first;
        }
        names.push_back(std::move(name));
    }
    return names;
}

std::vector<std::string> SharedPrefixNames(std::size_t count, const std::string& prefix)
{
    const std::size_t digits = std::to_string(count).size();
    std::vector<std::string> names;
    names.reserve(count);
    for (std::size_t n = 0; n < count; ++n) {
        const std::string number = std::to_string(n);
        std::string name = prefix;
        name.append(digits - number.size(), '0');
        name += number;
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace craftednames
