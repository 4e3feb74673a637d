// Runs programs for the simcheck benchmarks from a process forked while the
// benchmark was small: a child's peak memory (ru_maxrss) counts what it
// shared with its parent at the fork, and the benchmark later holds the
// documents and crafted names.
#ifndef BENCH_RUNNER_H
#define BENCH_RUNNER_H

#include <string>
#include <vector>

namespace benchshapes {

struct Run {
    int status = -1;  // -1: stopped at the time limit, or killed
    long peakKiB = 0;
    double seconds = 0;    // from the fork to the end
    char output[64] = {};  // the start of standard output, when kept
};

class Runner {
public:
    // Forks the process that starts the programs; made first in main.
    Runner();

    // Runs words[0] with the words as its arguments, stopping it after
    // `limit` seconds. Its standard error is dropped, and so is its
    // standard output unless `keepOutput`.
    Run Start(const std::vector<std::string>& words, unsigned limit, bool keepOutput = false) const;

private:
    int requests_ = -1;
    int answers_ = -1;
};

}  // namespace benchshapes

#endif
