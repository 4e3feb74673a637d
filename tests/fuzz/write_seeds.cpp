// Writes seed inputs for the CheckSimReport target: one per example
// database (the folder name gives the simulator word) and the built-in
// cases. With --dictionary, writes the document target's dictionary: the
// format's own words from BASE, then the object names and keys of the
// reports.
//
//   fuzz_write_seeds OUTPUT_FOLDER [EXAMPLE.json ...]
//   fuzz_write_seeds --dictionary BASE.dict OUTPUT.dict
#include "tests/fuzz/check_case.h"
#include "tests/fuzz/seed_cases.h"
#include "tests/support/report_facts.h"
#include "tools/simulator_words.h"

#include "standin/document_builder.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Both ways this can fail, a file that does not open and a write that breaks off, leave the stream
// in a failed state, so one test after the write covers them and names the path.
bool WriteSeed(const std::filesystem::path& path, const fuzzcase::CheckCase& checkCase)
{
    // Stands before the open, which truncates: a case that stopped the program here would leave an
    // older seed of the same name as it was.
    fuzzcase::RequireRoundTrip(checkCase);
    const std::vector<std::uint8_t> bytes = fuzzcase::EncodeCheckCase(checkCase);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        std::fprintf(stderr, "fuzz_write_seeds: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

// A dictionary entry: the name as a JSON string, quoted for libFuzzer.
std::string Entry(const std::string& name)
{
    // For the name KEY the line reads "\"KEY\"": the outer quotes are libFuzzer's, the escaped
    // ones belong to the token. The name goes in as it is, so it must hold no quote or backslash.
    return "\"\\\"" + name + "\\\"\"\n";
}

int WriteDictionary(const char* basePath, const char* outputPath)
{
    std::ifstream base(basePath, std::ios::binary);
    std::ofstream output(outputPath, std::ios::binary | std::ios::trunc);
    // Copying no characters sets the output's fail bit, so a base that is missing or empty makes
    // every later insertion do nothing and is reported by the test at the end.
    output << base.rdbuf();
    output << "# Object names and keys of the reports.\n";
    for (const reportfacts::CheckedReport& checked : reportfacts::CheckedReports()) {
        output << Entry(checked.facts->objectName);
    }
    output << Entry(reportfacts::kStreamsKey);
    for (const std::string& key : reportfacts::CheckedKeys()) {
        output << Entry(key);
    }
    if (!base || !output) {
        std::fprintf(stderr, "fuzz_write_seeds: cannot make %s from %s\n", outputPath, basePath);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--dictionary") == 0) {
        return WriteDictionary(argv[2], argv[3]);
    }
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: fuzz_write_seeds OUTPUT_FOLDER [EXAMPLE.json ...]\n"
                     "       fuzz_write_seeds --dictionary BASE.dict OUTPUT.dict\n");
        // Exit code 2 stands for arguments that cannot be used: too few, a folder without a
        // simulator word, or an example that cannot be read. A seed or dictionary that could not
        // be made gives 1.
        return 2;
    }
    const std::filesystem::path output = argv[1];
    std::filesystem::create_directories(output);
    // Also numbers the built-in files, builtin-0 onwards, so it goes up only after a seed is
    // written.
    int written = 0;
    for (const fuzzcase::CheckCase& checkCase : fuzzcase::BuiltInSeedCases()) {
        if (!WriteSeed(output / ("builtin-" + std::to_string(written)), checkCase)) {
            return 1;
        }
        ++written;
    }
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path example = argv[i];
        // The path a/b/c.json gives the word b, and further down the stem b-c, which keeps equally
        // named examples from different folders apart.
        const std::string word = example.parent_path().filename().string();
        const std::optional<int> type = simulator_words::TypeOfWord(word);
        if (!type) {
            std::fprintf(stderr, "fuzz_write_seeds: %s: folder %s names no simulator\n", argv[i], word.c_str());
            return 2;
        }
        standin::StoredDocumentPtr document;
        try {
            document = standin::ReadDocument(standin::ReadDocumentFile(example.string()));
        } catch (const standin::DocumentError& error) {
            std::fprintf(stderr, "fuzz_write_seeds: %s: %s\n", argv[i], error.what());
            return 2;
        }
        const std::string stem = word + "-" + example.stem().string();
        // Each example gives two seeds, one with no text and one with a line already in it, so
        // that both a fresh and a used text are in the corpus. If the first cannot be written, the
        // second is not tried.
        if (!WriteSeed(output / (stem + "-empty"), fuzzcase::CaseFromDocument(*document, *type, word, "")) ||
            !WriteSeed(output / (stem + "-earlier"),
                       fuzzcase::CaseFromDocument(*document, *type, word, "Earlier line.\n"))) {
            return 1;
        }
        written += 2;
    }
    std::printf("%d seeds written to %s\n", written, output.string().c_str());
    return 0;
}
