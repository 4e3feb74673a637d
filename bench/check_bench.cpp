// The cost of a check through CheckSimReport, as a host calls it, beside its
// baseline: the same host calls made straight. Each iteration runs a round
// of checks and a round of baselines, alternating which goes first, so that
// each pair of rounds meets the same conditions; the ratio is the median over
// the pairs, which a preempted round does not move. The reported time is
// that of one check; the CPU column counts a whole iteration.
#include "bench/baseline.h"
#include "bench/heap_count.h"

#include "host/text.h"
#include "simreportcheck/check_sim_report.h"
#include "standin/database.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Calls per pair of clock readings: enough that even a round of the shortest
// check lasts microseconds, against a clock that reads in steps of about
// 10 ns and costs about 30 ns a reading.
constexpr int kCallsPerRound = 32;

// The framework counts only the checks' share of an iteration towards its
// minimum time, 1 / (2 * kCallsPerRound) of it: a shorter default minimum
// keeps the run short. A --benchmark_min_time given on the command line
// still wins.
constexpr const char* kDefaultMinTime = "--benchmark_min_time=0.02";

struct Tally {
    double seconds = 0.0;
    unsigned long long allocations = 0;
};

// Seconds of one round of calls. Each call gets a text of its own, emptied
// beforehand out of the timing, so that a check that appends does not grow
// its text from one round to the next.
double TimeRound(SimReportCall call, const BaselineCase& benchCase, CkxString (&texts)[kCallsPerRound], Tally& tally)
{
    for (CkxString& text : texts) {
        text.Empty();
    }
    int warnings[kCallsPerRound] = {};
    KX_SIMULATOR_TYPE checkedTypes[kCallsPerRound] = {};
    int passed = 0;
    const unsigned long long allocationsBefore = HeapAllocations();
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kCallsPerRound; ++i) {
        passed += call(benchCase.databaseId, nullptr, benchCase.simulatorType, &texts[i], warnings[i], checkedTypes[i]);
    }
    const Clock::time_point stop = Clock::now();
    tally.allocations += HeapAllocations() - allocationsBefore;
    benchmark::DoNotOptimize(passed);
    const double seconds = std::chrono::duration<double>(stop - start).count();
    tally.seconds += seconds;
    return seconds;
}

// A figure per call, from a total over every round.
benchmark::Counter PerCall(double total)
{
    return benchmark::Counter(total / kCallsPerRound, benchmark::Counter::kAvgIterations);
}

double Median(std::vector<double>& values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void BenchCheck(benchmark::State& state, const BaselineCase* benchCase)
{
    CkxString texts[kCallsPerRound];
    Tally check;
    Tally baseline;
    std::vector<double> pairRatios;
    pairRatios.reserve(static_cast<std::size_t>(state.max_iterations));
    bool checkFirst = true;
    for (auto _ : state) {
        double checkSeconds = 0.0;
        double baselineSeconds = 0.0;
        if (checkFirst) {
            checkSeconds = TimeRound(CheckSimReport, *benchCase, texts, check);
            baselineSeconds = TimeRound(benchCase->baseline, *benchCase, texts, baseline);
        } else {
            baselineSeconds = TimeRound(benchCase->baseline, *benchCase, texts, baseline);
            checkSeconds = TimeRound(CheckSimReport, *benchCase, texts, check);
        }
        checkFirst = !checkFirst;
        pairRatios.push_back(checkSeconds / baselineSeconds);
        state.SetIterationTime(checkSeconds / kCallsPerRound);
    }
    state.counters["ratio"] = Median(pairRatios);
    state.counters["baseline_ns"] = PerCall(baseline.seconds * 1e9);
    state.counters["allocs"] = PerCall(static_cast<double>(check.allocations));
    state.counters["baseline_allocs"] = PerCall(static_cast<double>(baseline.allocations));
}

}  // namespace

int main(int argc, char** argv)
{
    RegisterBaselineDatabases();
    for (const BaselineCase& benchCase : BaselineCases()) {
        benchmark::RegisterBenchmark(benchCase.name, BenchCheck, &benchCase)
            ->UseManualTime()
            ->Unit(benchmark::kNanosecond);
    }
    // The default goes first: of two flags, the framework keeps the last.
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, const_cast<char*>(kDefaultMinTime));
    int argumentCount = static_cast<int>(arguments.size());
    benchmark::Initialize(&argumentCount, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments.data())) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    standin::ForgetAllDatabases();
    return 0;
}
