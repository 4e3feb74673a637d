// The whole simcheck run (read, load, check) on the document shapes that cost
// the loader most, each as large as a document may be: peak memory against
// the goal of 16 times the file plus 16 MiB, and the time taken.
//
//   simcheck_document_shapes [SIMCHECK]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMaxBytes = 16u * 1024u * 1024u;
const std::string kVarnoObject = "__initial_varno_report_check_info__";

struct Shape {
    const char* name;
    const char* type;
    std::string opening;
    // The n-th repeated piece; a comma goes between pieces.
    std::function<std::string(std::size_t)> piece;
    std::string closing;
    std::vector<const char*> options = {};  // given before the file
};

std::string Numbered(const char* prefix, std::size_t n, const char* suffix)
{
    std::string text = "\"";
    text += prefix;
    text += std::to_string(n);
    text += "\"";
    text += suffix;
    return text;
}

// As many pieces as fit in a document of at most kMaxBytes.
std::string Build(const Shape& shape, std::size_t& pieces)
{
    std::string text = shape.opening;
    for (pieces = 0;; ++pieces) {
        std::string piece = pieces == 0 ? "" : ",";
        piece += shape.piece(pieces);
        if (text.size() + piece.size() + shape.closing.size() > kMaxBytes) {
            break;
        }
        text += piece;
    }
    return text + shape.closing;
}

struct Run {
    int status = -1;
    long peakKiB = 0;
    double seconds = 0;
};

Run RunSimcheck(const std::string& simcheck, const Shape& shape, const std::string& path)
{
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        std::vector<const char*> words = {simcheck.c_str(), "--type", shape.type};
        words.insert(words.end(), shape.options.begin(), shape.options.end());
        words.push_back(path.c_str());
        words.push_back(nullptr);
        execv(simcheck.c_str(), const_cast<char* const*>(words.data()));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Run run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKiB = usage.ru_maxrss;
    return run;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string simcheck = argc > 1 ? argv[1] : SIMCHECK_PATH;
    const std::string listOpening = "{\"objects\":{\"" + kVarnoObject + "\":{\"STREAMS\":[";
    const auto emptyText = [](std::size_t) { return std::string("\"\""); };
    const std::vector<Shape> shapes = {
        {"empty objects in an unknown field", "1", "{\"x\":[", [](std::size_t) { return std::string("{}"); }, "]}"},
        {"a list of empty texts", "1", listOpening, emptyText, "]}}}"},
        // The trace holds the list twice (the answer of CkxSlot::List and the
        // copy's argument), then writes it out.
        {"a list of empty texts, --trace", "1", listOpening, emptyText, "]}}}", {"--trace"}},
        {"a list of empty texts, --trace --json", "1", listOpening, emptyText, "]}}}", {"--trace", "--json"}},
        {"one object of short keys", "1", "{\"objects\":{\"" + kVarnoObject + "\":{",
         [](std::size_t n) { return Numbered("", n, ":0"); }, "}}}"},
        {"short keys, false at the end", "1", "{\"objects\":{\"" + kVarnoObject + "\":{",
         [](std::size_t n) { return Numbered("", n, ":0"); }, ",\"last\":false}}}"},
        {"many empty objects", "1", "{\"objects\":{", [](std::size_t n) { return Numbered("", n, ":{}"); }, "}}"},
        {"invalid names missing from objects", "1", "{\"invalid_objects\":[",
         [](std::size_t n) { return Numbered("", n, ""); }, "]}"},
        {"one long text", "1", "{\"objects\":{\"" + kVarnoObject + "\":{\"STREAMS\":\"",
         [](std::size_t) { return std::string("xxxxxxxxxxxxxxx"); }, "\"}}}"},
    };
    // A name of its own, so that runs at the same time never share a file.
    std::string path = (std::filesystem::temp_directory_path() / "simcheck-shape-XXXXXX.json").string();
    const int file = mkstemps(path.data(), 5);
    if (file < 0) {
        std::perror("simcheck_document_shapes: cannot make a temporary file");
        return 2;
    }
    close(file);
    std::printf("| shape | pieces | file | peak memory | goal | time | exit |\n|---|---|---|---|---|---|---|\n");
    int overGoal = 0;
    for (const Shape& shape : shapes) {
        std::size_t pieces = 0;
        const std::string text = Build(shape, pieces);
        std::ofstream(path, std::ios::binary) << text;
        const Run run = RunSimcheck(simcheck, shape, path);
        const double fileMiB = static_cast<double>(text.size()) / (1024.0 * 1024.0);
        const double peakMiB = static_cast<double>(run.peakKiB) / 1024.0;
        const double goalMiB = 16.0 * fileMiB + 16.0;
        overGoal += peakMiB > goalMiB ? 1 : 0;
        std::printf("| %s | %zu | %.1f MiB | %.0f MiB | %.0f MiB | %.2f s | %d |\n", shape.name, pieces, fileMiB,
                    peakMiB, goalMiB, run.seconds, run.status);
    }
    std::filesystem::remove(path);
    return overGoal == 0 ? 0 : 1;
}
