// The whole simcheck run (read, load, check) on the document shapes that cost
// the loader most, and on names crafted against its storage, each as large
// as a document may be: peak memory and time against the goals below.
//
//   simcheck_document_shapes [--bytes N] [--limit SECONDS] [--write DIR] [SIMCHECK]
//
// --bytes makes smaller documents (to run a slow simcheck at all); a run
// that takes longer than --limit (120 s) is stopped and counts as over;
// --write writes each document into DIR, as SHAPE.json, and runs nothing.
#include "bench/runner.h"
#include "bench/shapes.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Time: a shape that names a plain shape of the same size takes at most
// kTimeFactor times as long, plus kTimeSlack for the noise of short runs.
constexpr double kTimeFactor = 4.0;
constexpr double kTimeSlack = 0.1;

struct Options {
    std::string simcheck = SIMCHECK_PATH;
    std::size_t bytes = benchshapes::kMaxBytes;
    unsigned limit = 120;
    std::string write;
};

bool ReadOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--bytes") == 0 && hasValue) {
            options.bytes = std::min<std::size_t>(std::strtoull(argv[++i], nullptr, 10), benchshapes::kMaxBytes);
        } else if (std::strcmp(argv[i], "--limit") == 0 && hasValue) {
            options.limit = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (std::strcmp(argv[i], "--write") == 0 && hasValue) {
            options.write = argv[++i];
        } else if (argv[i][0] != '-') {
            options.simcheck = argv[i];
        } else {
            return false;
        }
    }
    return options.bytes > 0 && options.limit > 0;
}

// The shape's name as a file name: its letters and digits, the rest dashes.
std::string FileName(const char* name)
{
    std::string file;
    for (const char* c = name; *c != '\0'; ++c) {
        const bool plain = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9');
        if (plain) {
            file.push_back(*c);
        } else if (!file.empty() && file.back() != '-') {
            file.push_back('-');
        }
    }
    return file + ".json";
}

}  // namespace

int main(int argc, char** argv)
{
    const benchshapes::Runner runner;
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: simcheck_document_shapes [--bytes N] [--limit SECONDS] [--write DIR] [SIMCHECK]\n");
        return 2;
    }
    if (!options.write.empty()) {
        for (const benchshapes::Shape& shape : benchshapes::DocumentShapes(options.bytes)) {
            std::size_t pieces = 0;
            const std::string file = (std::filesystem::path(options.write) / FileName(shape.name)).string();
            std::ofstream(file, std::ios::binary) << benchshapes::Build(shape, options.bytes, pieces);
            std::printf("%s\n", file.c_str());
        }
        return 0;
    }
    // A name of its own, so that runs at the same time never share a file.
    std::string path = (std::filesystem::temp_directory_path() / "simcheck-shape-XXXXXX.json").string();
    const int file = mkstemps(path.data(), 5);
    if (file < 0) {
        std::perror("simcheck_document_shapes: cannot make a temporary file");
        return 2;
    }
    close(file);
    std::printf(
        "| shape | pieces | file | peak memory | goal | time | goal | exit |\n"
        "| --- | --- | --- | --- | --- | --- | --- | --- |\n");
    int overGoal = 0;
    std::vector<std::pair<std::string, double>> times;
    for (const benchshapes::Shape& shape : benchshapes::DocumentShapes(options.bytes)) {
        std::size_t pieces = 0;
        const std::string text = benchshapes::Build(shape, options.bytes, pieces);
        std::ofstream(path, std::ios::binary) << text;
        std::vector<std::string> words = {options.simcheck, "--type", shape.type};
        words.insert(words.end(), shape.options.begin(), shape.options.end());
        words.push_back(path);
        const benchshapes::Run run = runner.Start(words, options.limit);
        times.emplace_back(shape.name, run.seconds);
        const double fileMiB = static_cast<double>(text.size()) / (1024.0 * 1024.0);
        const double peakMiB = static_cast<double>(run.peakKiB) / 1024.0;
        const double memoryGoal = shape.memoryFactor * fileMiB + 16.0;
        std::string timeGoal = "-";
        bool over = peakMiB > memoryGoal || run.status < 0;
        if (shape.plain != nullptr) {
            const auto plain =
                std::find_if(times.begin(), times.end(), [&](const auto& t) { return t.first == shape.plain; });
            const double goal = kTimeFactor * plain->second + kTimeSlack;
            over = over || run.seconds > goal;
            char goalText[32];
            std::snprintf(goalText, sizeof goalText, "%.2f s", goal);
            timeGoal = goalText;
        }
        overGoal += over ? 1 : 0;
        const std::string exit = run.status < 0 ? "stopped" : std::to_string(run.status);
        std::printf("| %s | %zu | %.1f MiB | %.0f MiB | %.0f MiB | %.2f s | %s | %s |\n", shape.name, pieces, fileMiB,
                    peakMiB, memoryGoal, run.seconds, timeGoal.c_str(), exit.c_str());
    }
    std::filesystem::remove(path);
    return overGoal == 0 ? 0 : 1;
}
