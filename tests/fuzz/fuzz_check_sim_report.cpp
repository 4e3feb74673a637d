// libFuzzer target: a decoded call of CheckSimReport and its invariants.
#include "tests/fuzz/check_call.h"
#include "tests/fuzz/check_case.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzcase::RunCheckCall(fuzzcase::CallOf(fuzzcase::DecodeCheckCase({data, size})));
    return 0;
}
