// Names crafted against a store of names, shared by the stand-in's storage
// test and the document benchmark.
#ifndef TESTS_SUPPORT_CRAFTED_NAMES_H
#define TESTS_SUPPORT_CRAFTED_NAMES_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace craftednames {

// 32-bit FNV-1a from its usual offset basis: the hash that the stand-in's
// stored document once indexed names by, under a fixed seed.
std::uint32_t Fnv1a(std::string_view text);

// `count` different names that all have one FNV-1a value, so that each fell
// into the same probe sequence of that index: a chain of blocks of four
// printable characters, two of each colliding from the state before them.
// Plain JSON string content (no quote, backslash or control character).
std::vector<std::string> FnvCollidingNames(std::size_t count);

// `count` names that share `prefix` and differ only at their end, where a
// comparison of names has to read the whole prefix; in sorted order.
std::vector<std::string> SharedPrefixNames(std::size_t count, const std::string& prefix);

}  // namespace craftednames

#endif
