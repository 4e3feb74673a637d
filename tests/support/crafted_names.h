// Names crafted against a sorted store of names, shared by the stand-in's
// storage test and the document benchmark.
#ifndef TESTS_SUPPORT_CRAFTED_NAMES_H
#define TESTS_SUPPORT_CRAFTED_NAMES_H

#include <cstddef>
#include <string>
#include <vector>

namespace craftednames {

// `count` names that share `prefix` and differ only at their end, where a
// comparison of names has to read the whole prefix; in sorted order.
std::vector<std::string> SharedPrefixNames(std::size_t count, const std::string& prefix);

// `count` numbered names of one length in the order that makes std::sort
// compare most, found by McIlroy's adversary ("A Killer Adversary for
// Quicksort"): it sorts while deciding each comparison's answer as late as
// it can, choosing the answer that keeps the partitions worst. About 3.1 n
// log2 n comparisons where a shuffled order takes 1.2.
std::vector<std::string> QuicksortAdversaryNames(std::size_t count);

}  // namespace craftednames

#endif
