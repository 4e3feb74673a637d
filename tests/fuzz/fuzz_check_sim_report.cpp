// libFuzzer target: a decoded call of CheckSimReport and its invariants, and
// the decoder's own.
#include "tests/fuzz/check_call.h"
#include "tests/fuzz/check_case.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzzcase::CheckCase checkCase = fuzzcase::DecodeCheckCase({data, size});
    fuzzcase::RequireRoundTrip(checkCase);
    fuzzcase::RunCheckCall(fuzzcase::CallOf(checkCase));
    return 0;
}
