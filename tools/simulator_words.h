// The words that name the checked simulator types on a command line, shared
// by simcheck, the catalogue and the fuzz harness. Kept out of the library and
// its public header: the type may be the host's own enumeration.
#ifndef TOOLS_SIMULATOR_WORDS_H
#define TOOLS_SIMULATOR_WORDS_H

#include <optional>
#include <string_view>

namespace simulator_words {

struct SimulatorWord {
    std::string_view word;
    int type;
};

inline constexpr SimulatorWord kSimulatorWords[] = {
    {"varno", 1},
    {"dorvik", 3},
    {"rundo", 4},
    {"tesvan", 5},
};

inline std::optional<int> TypeOfWord(std::string_view word)
{
    for (const SimulatorWord& entry : kSimulatorWords) {
        if (entry.word == word) {
            return entry.type;
        }
    }
    return std::nullopt;
}

inline std::string_view WordOfType(int type)
{
    for (const SimulatorWord& entry : kSimulatorWords) {
        if (entry.type == type) {
            return entry.word;
        }
    }
    return {};
}

}  // namespace simulator_words

#endif
