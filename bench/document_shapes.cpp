// The whole simcheck run (read, load, check) on the document shapes that cost
// the loader most, and on names crafted against its storage, each as large
// as a document may be: peak memory and time against the goals below.
//
//   simcheck_document_shapes [--bytes N] [--limit SECONDS] [SIMCHECK]
//
// --bytes makes smaller documents (to run a slow simcheck at all); a run
// that takes longer than --limit (120 s) is stopped and counts as over.
#include "tests/support/crafted_names.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMaxBytes = 16u * 1024u * 1024u;
const std::string kVarnoObject = "__initial_varno_report_check_info__";

// The goals. Memory: peak at most kMemoryFactor times the file plus 16 MiB;
// a single long text kTextMemoryFactor times: the file and the text decoded
// once into the pool. Time: a shape that names a plain shape of the same
// size takes at most kTimeFactor times as long, plus kTimeSlack for the
// noise of short runs.
constexpr double kMemoryFactor = 16.0;
constexpr double kTextMemoryFactor = 2.0;
constexpr double kTimeFactor = 4.0;
constexpr double kTimeSlack = 0.1;

struct Shape {
    const char* name;
    const char* type;
    std::string opening;
    // The n-th repeated piece; a comma goes between pieces.
    std::function<std::string(std::size_t)> piece;
    std::string closing;
    std::vector<const char*> options = {};  // given before the file
    const char* plain = nullptr;            // the shape its time is held to
    double memoryFactor = kMemoryFactor;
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

// As many pieces as fit in a document of at most `bytes`.
std::string Build(const Shape& shape, std::size_t bytes, std::size_t& pieces)
{
    std::string text = shape.opening;
    for (pieces = 0;; ++pieces) {
        std::string piece = pieces == 0 ? "" : ",";
        piece += shape.piece(pieces);
        if (text.size() + piece.size() + shape.closing.size() > bytes) {
            break;
        }
        text += piece;
    }
    return text + shape.closing;
}

struct Run {
    int status = -1;  // -1: stopped at the time limit, or killed
    long peakKiB = 0;
    double seconds = 0;
};

// Runs simcheck from a process forked while this one was small: a child's
// peak memory (ru_maxrss) counts what it shared with its parent at the
// fork, and this process later holds the documents and crafted names.
class Runner {
public:
    Runner()
    {
        int requests[2];
        int answers[2];
        if (pipe(requests) != 0 || pipe(answers) != 0) {
            std::perror("simcheck_document_shapes: pipe");
            std::exit(2);
        }
        if (fork() == 0) {
            close(requests[1]);
            close(answers[0]);
            Serve(requests[0], answers[1]);
            _exit(0);
        }
        close(requests[0]);
        close(answers[1]);
        requests_ = requests[1];
        answers_ = answers[0];
    }

    Run Simcheck(const std::vector<std::string>& words, unsigned limit) const
    {
        std::string request;
        for (const std::string& word : words) {
            request += word;
            request.push_back('\0');
        }
        const auto size = static_cast<std::uint32_t>(request.size());
        Run run;
        if (!WriteAll(requests_, &size, sizeof size) || !WriteAll(requests_, &limit, sizeof limit) ||
            !WriteAll(requests_, request.data(), size) || !ReadAll(answers_, &run, sizeof run)) {
            std::fprintf(stderr, "simcheck_document_shapes: the runner is gone\n");
            std::exit(2);
        }
        return run;
    }

private:
    static bool WriteAll(int to, const void* data, std::size_t size)
    {
        const char* bytes = static_cast<const char*>(data);
        while (size > 0) {
            const ssize_t written = write(to, bytes, size);
            if (written <= 0) {
                return false;
            }
            bytes += written;
            size -= static_cast<std::size_t>(written);
        }
        return true;
    }

    static bool ReadAll(int from, void* data, std::size_t size)
    {
        char* bytes = static_cast<char*>(data);
        while (size > 0) {
            const ssize_t got = read(from, bytes, size);
            if (got <= 0) {
                return false;
            }
            bytes += got;
            size -= static_cast<std::size_t>(got);
        }
        return true;
    }

    [[noreturn]] static void Serve(int requests, int answers)
    {
        std::uint32_t size = 0;
        unsigned limit = 0;
        while (ReadAll(requests, &size, sizeof size) && ReadAll(requests, &limit, sizeof limit)) {
            std::string request(size, '\0');
            if (!ReadAll(requests, request.data(), size)) {
                break;
            }
            std::vector<char*> words;
            for (std::size_t at = 0; at < request.size(); at = request.find('\0', at) + 1) {
                words.push_back(&request[at]);
            }
            words.push_back(nullptr);
            const auto start = std::chrono::steady_clock::now();
            const pid_t child = fork();
            if (child == 0) {
                std::freopen("/dev/null", "w", stdout);
                std::freopen("/dev/null", "w", stderr);
                alarm(limit);
                execv(words[0], words.data());
                _exit(127);
            }
            int status = 0;
            rusage usage{};
            wait4(child, &status, 0, &usage);
            Run run;
            run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            run.peakKiB = usage.ru_maxrss;
            if (!WriteAll(answers, &run, sizeof run)) {
                break;
            }
        }
        _exit(0);
    }

    int requests_ = -1;
    int answers_ = -1;
};

// A piece of `name` as a key of the varno object, or as an object.
std::string Key(const std::string& name)
{
    return "\"" + name + "\":0";
}

std::string EmptyObject(const std::string& name)
{
    return "\"" + name + "\":{}";
}

std::vector<Shape> Shapes(std::size_t bytes)
{
    const std::string objectsOpening = "{\"objects\":{";
    const std::string keysOpening = objectsOpening + "\"" + kVarnoObject + "\":{";
    const std::string listOpening = keysOpening + "\"STREAMS\":[";
    const auto emptyText = [](std::size_t) { return std::string("\"\""); };
    // Enough crafted names for the shortest piece they make (the name in
    // quotes and a comma) to fill `bytes`.
    std::size_t count = 2;
    for (std::size_t blocks = 1;; ++blocks) {
        count = std::size_t{1} << blocks;
        if (bytes / (4 * blocks + 3) < count) {
            break;
        }
    }
    std::vector<std::string> colliding = craftednames::FnvCollidingNames(count);
    std::vector<std::string> prefixed = craftednames::SharedPrefixNames(bytes / (200 + 3) + 1, std::string(200, 'p'));
    std::vector<std::string> reversed = prefixed;
    std::reverse(reversed.begin(), reversed.end());
    const auto of = [](std::vector<std::string> names, std::string (*form)(const std::string&)) {
        return [names = std::move(names), form](std::size_t n) { return form(names.at(n)); };
    };
    // Two-character keys, 676 to an object; a key of other characters ends
    // one object and the next begins.
    const auto twoCharacterKey = [](std::size_t n) {
        const std::size_t k = n % 676;
        std::string key = "\"";
        key.push_back(static_cast<char>('a' + k / 26));
        key.push_back(static_cast<char>('a' + k % 26));
        key += "\":0";
        return k != 0 || n == 0 ? key : "\"__\":0}," + Numbered("", n / 676, ":{") + key;
    };
    return {
        {"empty objects in an unknown field", "1", "{\"x\":[", [](std::size_t) { return std::string("{}"); }, "]}"},
        {"a list of empty texts", "1", listOpening, emptyText, "]}}}"},
        // The trace holds the list twice (the answer of CkxSlot::List and the
        // copy's argument), then writes it out.
        {"a list of empty texts, --trace", "1", listOpening, emptyText, "]}}}", {"--trace"}},
        {"a list of empty texts, --trace --json", "1", listOpening, emptyText, "]}}}", {"--trace", "--json"}},
        {"a list of U+0085, --trace --json",
         "1",
         listOpening,
         [](std::size_t) { return std::string("\"\xC2\x85\""); },
         "]}}}",
         {"--trace", "--json"},
         "a list of empty texts, --trace --json"},
        {"one object of short keys", "1", keysOpening, [](std::size_t n) { return Numbered("", n, ":0"); }, "}}}"},
        {"short keys, false at the end", "1", keysOpening, [](std::size_t n) { return Numbered("", n, ":0"); },
         ",\"last\":false}}}"},
        {"keys of one FNV-1a value", "1", keysOpening, of(colliding, Key), "}}}", {}, "one object of short keys"},
        {"keys sharing 200 characters, sorted",
         "1",
         keysOpening,
         of(prefixed, Key),
         "}}}",
         {},
         "one object of short keys"},
        {"keys sharing 200 characters, reversed",
         "1",
         keysOpening,
         of(reversed, Key),
         "}}}",
         {},
         "one object of short keys"},
        {"two-character keys", "1", objectsOpening + "\"0\":{", twoCharacterKey, "}}}", {}, "one object of short keys"},
        {"many empty objects", "1", objectsOpening, [](std::size_t n) { return Numbered("", n, ":{}"); }, "}}"},
        {"object names of one FNV-1a value",
         "1",
         objectsOpening,
         of(colliding, EmptyObject),
         "}}",
         {},
         "many empty objects"},
        {"one object per key",
         "1",
         objectsOpening,
         [](std::size_t n) { return Numbered("", n, ":{\"K\":0}"); },
         "}}",
         {},
         "many empty objects"},
        {"invalid names missing from objects", "1", "{\"invalid_objects\":[",
         [](std::size_t n) { return Numbered("", n, ""); }, "]}"},
        {"invalid names of one FNV-1a value",
         "1",
         "{\"invalid_objects\":[",
         of(colliding, [](const std::string& name) { return "\"" + name + "\""; }),
         "]}",
         {},
         "invalid names missing from objects"},
        {"one long text",
         "1",
         keysOpening + "\"STREAMS\":\"",
         [](std::size_t) { return std::string("xxxxxxxxxxxxxxx"); },
         "\"}}}",
         {},
         nullptr,
         kTextMemoryFactor},
    };
}

struct Options {
    std::string simcheck = SIMCHECK_PATH;
    std::size_t bytes = kMaxBytes;
    unsigned limit = 120;
};

bool ReadOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--bytes") == 0 && hasValue) {
            options.bytes = std::min<std::size_t>(std::strtoull(argv[++i], nullptr, 10), kMaxBytes);
        } else if (std::strcmp(argv[i], "--limit") == 0 && hasValue) {
            options.limit = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (argv[i][0] != '-') {
            options.simcheck = argv[i];
        } else {
            return false;
        }
    }
    return options.bytes > 0 && options.limit > 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const Runner runner;
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: simcheck_document_shapes [--bytes N] [--limit SECONDS] [SIMCHECK]\n");
        return 2;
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
    for (const Shape& shape : Shapes(options.bytes)) {
        std::size_t pieces = 0;
        const std::string text = Build(shape, options.bytes, pieces);
        std::ofstream(path, std::ios::binary) << text;
        std::vector<std::string> words = {options.simcheck, "--type", shape.type};
        words.insert(words.end(), shape.options.begin(), shape.options.end());
        words.push_back(path);
        const Run run = runner.Simcheck(words, options.limit);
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
            char text[32];
            std::snprintf(text, sizeof text, "%.2f s", goal);
            timeGoal = text;
        }
        overGoal += over ? 1 : 0;
        const std::string exit = run.status < 0 ? "stopped" : std::to_string(run.status);
        std::printf("| %s | %zu | %.1f MiB | %.0f MiB | %.0f MiB | %.2f s | %s | %s |\n", shape.name, pieces, fileMiB,
                    peakMiB, memoryGoal, run.seconds, timeGoal.c_str(), exit.c_str());
    }
    std::filesystem::remove(path);
    return overGoal == 0 ? 0 : 1;
}
