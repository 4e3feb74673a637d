// The words that name the checked simulator types on a command line, shared
// by simcheck and the fuzz harness: the registry's words of the reports that
// a type reaches. Kept out of the library's public header: the type may be
// the host's own enumeration.
#ifndef TOOLS_SIMULATOR_WORDS_H
#define TOOLS_SIMULATOR_WORDS_H

#include "checkers/registry.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace simulator_words {

struct SimulatorWord {
    std::string_view word;
    int type;
};

constexpr std::size_t ReachedReports()
{
    std::size_t count = 0;
    for (const checks::Report* report : checks::kRegistry) {
        count += report->type != checks::kNoType ? 1 : 0;
    }
    return count;
}

// In the order of their types.
inline constexpr std::array<SimulatorWord, ReachedReports()> kSimulatorWords = [] {
    std::array<SimulatorWord, ReachedReports()> words{};
    std::size_t next = 0;
    for (const checks::Report* report : checks::kRegistry) {
        if (report->type != checks::kNoType) {
            words[next++] = {report->word, report->type};
        }
    }
    return words;
}();

inline std::optional<int> TypeOfWord(std::string_view word)
{
    for (const SimulatorWord& entry : kSimulatorWords) {
        if (entry.word == word) {
            return entry.type;
        }
    }
    return std::nullopt;
}

}  // namespace simulator_words

#endif
