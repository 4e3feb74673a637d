/*
 * Runs programs one at a time from a forked helper process and measures each. The constructor
 * makes two pipes and forks; the child stays in Serve, while the benchmark keeps one end of each
 * pipe. Start sends a Request and the packed words, then blocks until a Run comes back, so answers
 * match requests by order alone. Both structs cross as raw bytes, which works because the two
 * processes share one program image.
 */
#include "bench/runner.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace benchshapes {
namespace {

struct Request {
    std::uint32_t size = 0;  // of the words that follow, each ending in a NUL
    unsigned limit = 0;
    bool keepOutput = false;
};

bool WriteAll(int to, const void* data, std::size_t size)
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

// End of input counts as failure, which is how Serve learns that the benchmark has exited.
bool ReadAll(int from, void* data, std::size_t size)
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

// What the forked process does: one program at a time, as asked.
[[noreturn]] void Serve(int requests, int answers)
{
    Request request;
    while (ReadAll(requests, &request, sizeof request)) {
        std::string packed(request.size, '\0');
        if (!ReadAll(requests, packed.data(), request.size)) {
            break;
        }
        std::vector<char*> words;
        // Splits at the NULs: "a\0bc\0" has size 5 and gives words at 0 and 2, then `at` becomes 5
        // and the loop ends. The pointers lead into `packed`, which must stay unchanged until
        // execv.
        for (std::size_t at = 0; at < packed.size(); at = packed.find('\0', at) + 1) {
            words.push_back(&packed[at]);
        }
        words.push_back(nullptr);
        int output[2] = {-1, -1};
        if (request.keepOutput && pipe(output) != 0) {
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            std::freopen("/dev/null", "w", stderr);
            if (request.keepOutput) {
                dup2(output[1], STDOUT_FILENO);
                close(output[0]);
                close(output[1]);
            } else {
                std::freopen("/dev/null", "w", stdout);
            }
            // A pending alarm survives execv, so SIGALRM ends a program that keeps its default
            // action, and the status becomes -1.
            alarm(request.limit);
            execv(words[0], words.data());
            _exit(127);
        }
        Run run;
        if (request.keepOutput) {
            // While this copy of the write end is open, the read loop below would never see the
            // end of the output.
            close(output[1]);
            std::size_t kept = 0;
            char piece[4096];
            // Reads on after `run.output` is full, so the program can't block on a full pipe. At
            // most 63 characters are kept, leaving the last NUL.
            for (ssize_t got = 0; (got = read(output[0], piece, sizeof piece)) > 0;) {
                for (ssize_t i = 0; i < got && kept + 1 < sizeof run.output; ++i) {
                    run.output[kept++] = piece[i];
                }
            }
            close(output[0]);
        }
        int status = 0;
        rusage usage{};
        // Gives the usage of this child alone, not a maximum over earlier ones.
        wait4(child, &status, 0, &usage);
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.peakKiB = usage.ru_maxrss;
        if (!WriteAll(answers, &run, sizeof run)) {
            break;
        }
    }
    _exit(0);
}

}  // namespace

Runner::Runner()
{
    int requests[2];
    int answers[2];
    if (pipe(requests) != 0 || pipe(answers) != 0) {
        std::perror("benchmark: pipe");
        std::exit(2);
    }
    if (fork() == 0) {
        close(requests[1]);
        close(answers[0]);
        // Never returns, so the helper doesn't run the rest of main.
        Serve(requests[0], answers[1]);
    }
    close(requests[0]);
    close(answers[1]);
    requests_ = requests[1];
    answers_ = answers[0];
}

Run Runner::Start(const std::vector<std::string>& words, unsigned limit, bool keepOutput) const
{
    std::string packed;
    for (const std::string& word : words) {
        packed += word;
        packed.push_back('\0');
    }
    const Request request{static_cast<std::uint32_t>(packed.size()), limit, keepOutput};
    Run run;
    if (!WriteAll(requests_, &request, sizeof request) || !WriteAll(requests_, packed.data(), packed.size()) ||
        !ReadAll(answers_, &run, sizeof run)) {
        std::fprintf(stderr, "benchmark: the runner is gone\n");
        std::exit(2);
    }
    return run;
}

}  // namespace benchshapes
