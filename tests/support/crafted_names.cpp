#include "tests/support/crafted_names.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace craftednames {
namespace {

std::string Numbered(const std::string& prefix, std::size_t n, std::size_t digits)
{
    const std::string number = std::to_string(n);
    std::string name = prefix;
    name.append(digits - number.size(), '0');
    return name + number;
}

}  // namespace

std::vector<std::string> SharedPrefixNames(std::size_t count, const std::string& prefix)
{
    const std::size_t digits = std::to_string(count).size();
    std::vector<std::string> names;
    names.reserve(count);
    for (std::size_t n = 0; n < count; ++n) {
        names.push_back(Numbered(prefix, n, digits));
    }
    return names;
}

std::vector<std::string> QuicksortAdversaryNames(std::size_t count)
{
    // Every item starts undecided ("gas"), above every decided one. When two
    // undecided items meet, one is decided, the smallest yet; of the two,
    // the one not last compared, which keeps the pivot candidate undecided
    // and so the partition lopsided.
    constexpr std::size_t kGas = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> rank(count, kGas);
    std::size_t decided = 0;
    std::size_t candidate = kGas;
    std::vector<std::size_t> items(count);
    std::iota(items.begin(), items.end(), std::size_t{0});
    std::sort(items.begin(), items.end(), [&](std::size_t a, std::size_t b) {
        if (rank[a] == kGas && rank[b] == kGas) {
            rank[a == candidate ? a : b] = decided++;
        }
        if (rank[a] == kGas) {
            candidate = a;
        } else if (rank[b] == kGas) {
            candidate = b;
        }
        return rank[a] < rank[b];
    });
    const std::size_t digits = std::to_string(count).size();
    std::vector<std::string> names;
    names.reserve(count);
    for (std::size_t& r : rank) {
        if (r == kGas) {
            r = decided++;
        }
        names.push_back(Numbered("k", r, digits));
    }
    return names;
}

}  // namespace craftednames
