// Runs kept inputs through the same harness as the fuzz targets, without
// libFuzzer, so that every input that once broke an invariant keeps being
// tried with the suite.
//
//   fuzz_replay check|document PATH ...
//
// A folder is walked recursively; notes (*.md) in it are skipped.
#include "tests/fuzz/check_call.h"
#include "tests/fuzz/check_case.h"
#include "tests/fuzz/document_input.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool CollectInputs(const fs::path& path, std::vector<fs::path>& inputs)
{
    std::error_code error;
    if (fs::is_regular_file(path, error)) {
        inputs.push_back(path);
        return true;
    }
    if (!fs::is_directory(path, error)) {
        std::fprintf(stderr, "fuzz_replay: %s: no such file or folder\n", path.string().c_str());
        return false;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
        if (entry.is_regular_file() && entry.path().extension() != ".md") {
            inputs.push_back(entry.path());
        }
    }
    return true;
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string target = argc > 1 ? argv[1] : "";
    if (argc < 3 || (target != "check" && target != "document")) {
        std::fprintf(stderr, "usage: fuzz_replay check|document PATH ...\n");
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 2; i < argc; ++i) {
        if (!CollectInputs(argv[i], inputs)) {
            return 2;
        }
    }
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path& input : inputs) {
        // Named first, so that the input that aborts is the last one shown.
        std::printf("%s\n", input.string().c_str());
        std::fflush(stdout);
        const std::vector<std::uint8_t> bytes = ReadBytes(input);
        if (target == "check") {
            const fuzzcase::CheckCase checkCase = fuzzcase::DecodeCheckCase(bytes);
            fuzzcase::RequireRoundTrip(checkCase);
            fuzzcase::RunCheckCall(fuzzcase::CallOf(checkCase));
        } else {
            fuzzcase::RunDocumentInput(bytes);
        }
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    return 0;
}
