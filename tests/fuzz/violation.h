// What a harness does when an invariant does not hold: say which, and abort
// so that libFuzzer keeps the input and a replay fails.
#ifndef TESTS_FUZZ_VIOLATION_H
#define TESTS_FUZZ_VIOLATION_H

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzcase {

[[noreturn]] inline void Violation(const std::string& what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::abort();
}

inline void Require(bool holds, const char* what)
{
    if (!holds) {
        Violation(what);
    }
}

}  // namespace fuzzcase

#endif
