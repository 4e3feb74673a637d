// simcheck against the tools a user would pick instead to read the same
// document: python3's json.load, and simdjson's DOM parse as the practical
// limit. Each document shape without --trace and a typical report of 1 and
// 16 MiB; the programs take turns at going first in each round, and a time
// is the median of the rounds. simcheck is timed as a whole run (start-up,
// read, load, check); the peers time only their own reading, in process.
//
//   simcheck_peers [--runs N] [--python PATH] [--bytes N] [--only TEXT] [SIMCHECK]
//
// --only measures only the documents whose name holds TEXT.
// Exits 1 when simcheck takes longer than json.load on any document.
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

// Reads the file as a user's script would and prints the seconds it took.
constexpr const char* kPythonScript =
    "import json, sys, time\n"
    "start = time.perf_counter()\n"
    "with open(sys.argv[1], 'rb') as f:\n"
    "    json.load(f)\n"
    "print(time.perf_counter() - start)\n";

constexpr unsigned kLimit = 120;
constexpr double kGoal = 1.0;

struct Options {
    std::string simcheck = SIMCHECK_PATH;
    std::string python = PYTHON3_PATH;
    std::string simdjson = SIMDJSON_WALK_PATH;
    std::size_t bytes = benchshapes::kMaxBytes;
    int runs = 7;
    std::string only;
};

bool ReadOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--runs") == 0 && hasValue) {
            options.runs = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--python") == 0 && hasValue) {
            options.python = argv[++i];
        } else if (std::strcmp(argv[i], "--bytes") == 0 && hasValue) {
            options.bytes = std::min<std::size_t>(std::strtoull(argv[++i], nullptr, 10), benchshapes::kMaxBytes);
        } else if (std::strcmp(argv[i], "--only") == 0 && hasValue) {
            options.only = argv[++i];
        } else if (argv[i][0] != '-') {
            options.simcheck = argv[i];
        } else {
            return false;
        }
    }
    return options.runs > 0 && options.bytes > 0 && !options.python.empty();
}

struct Document {
    std::string name;
    benchshapes::Shape shape;
    std::size_t bytes;
};

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2.0;
}

// One program on the document, in seconds: its own figure when it prints one.
double Time(const benchshapes::Runner& runner, const std::vector<std::string>& words, bool reportsItself,
            int expectedStatus)
{
    const benchshapes::Run run = runner.Start(words, kLimit, reportsItself);
    if (run.status != expectedStatus) {
        std::fprintf(stderr, "simcheck_peers: %s ended with status %d, not %d\n", words[0].c_str(), run.status,
                     expectedStatus);
        std::exit(2);
    }
    return reportsItself ? std::strtod(run.output, nullptr) : run.seconds;
}

}  // namespace

int main(int argc, char** argv)
{
    const benchshapes::Runner runner;
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: simcheck_peers [--runs N] [--python PATH] [--bytes N] [--only TEXT] [SIMCHECK]\n");
        return 2;
    }
    std::string path = (std::filesystem::temp_directory_path() / "simcheck-peers-XXXXXX.json").string();
    const int file = mkstemps(path.data(), 5);
    if (file < 0) {
        std::perror("simcheck_peers: cannot make a temporary file");
        return 2;
    }
    close(file);

    std::vector<Document> documents;
    for (benchshapes::Shape& shape : benchshapes::DocumentShapes(options.bytes)) {
        if (shape.options.empty()) {
            documents.push_back(Document{shape.name, std::move(shape), options.bytes});
        }
    }
    documents.push_back(Document{"a typical report, 1 MiB", benchshapes::TypicalReport(),
                                 std::min<std::size_t>(options.bytes, 1u << 20)});
    documents.push_back(Document{"a typical report, 16 MiB", benchshapes::TypicalReport(), options.bytes});

    std::string load[3];
    std::ifstream("/proc/loadavg") >> load[0] >> load[1] >> load[2];
    std::printf("%d runs, load average %s %s %s\n\n", options.runs, load[0].c_str(), load[1].c_str(), load[2].c_str());
    std::printf(
        "| document | exit | simcheck | json.load | / json.load | simdjson | / simdjson |\n"
        "| --- | --- | --- | --- | --- | --- | --- |\n");
    int overGoal = 0;
    const bool withSimdjson = !options.simdjson.empty();
    for (const Document& document : documents) {
        if (document.name.find(options.only) == std::string::npos) {
            continue;
        }
        std::size_t pieces = 0;
        std::ofstream(path, std::ios::binary) << benchshapes::Build(document.shape, document.bytes, pieces);
        // The exit status of the first run is the one every run must give.
        const std::vector<std::string> simcheck = {options.simcheck, "--type", document.shape.type, path};
        const int status = runner.Start(simcheck, kLimit).status;
        if (status < 0) {
            std::fprintf(stderr, "simcheck_peers: simcheck was stopped on %s\n", document.name.c_str());
            return 2;
        }
        std::vector<double> ours;
        std::vector<double> python;
        std::vector<double> simdjson;
        for (int round = 0; round < options.runs; ++round) {
            const int programs = withSimdjson ? 3 : 2;
            for (int turn = 0; turn < programs; ++turn) {
                switch ((round + turn) % programs) {
                case 0:
                    ours.push_back(Time(runner, simcheck, false, status));
                    break;
                case 1:
                    python.push_back(Time(runner, {options.python, "-c", kPythonScript, path}, true, 0));
                    break;
                default:
                    simdjson.push_back(Time(runner, {options.simdjson, path}, true, 0));
                    break;
                }
            }
        }
        const double ratio = Median(ours) / Median(python);
        overGoal += ratio > kGoal ? 1 : 0;
        char limit[64] = "- | -";
        if (withSimdjson) {
            std::snprintf(limit, sizeof limit, "%.1f ms | %.2f", 1e3 * Median(simdjson),
                          Median(ours) / Median(simdjson));
        }
        std::printf("| %s | %d | %.1f ms | %.1f ms | %.2f | %s |\n", document.name.c_str(), status, 1e3 * Median(ours),
                    1e3 * Median(python), ratio, limit);
        std::fflush(stdout);
    }
    std::filesystem::remove(path);
    return overGoal == 0 ? 0 : 1;
}
