// libFuzzer target: arbitrary bytes as a database document.
#include "tests/fuzz/document_input.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzcase::RunDocumentInput({data, size});
    return 0;
}
