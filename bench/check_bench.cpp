// The cost of a check through CheckSimReport, as a host calls it, beside its
// two baselines: the floor (the same host calls made straight) and the
// hand-written check. Each iteration runs a round of each, the three taking
// turns at going first, so that the rounds of an iteration meet the same
// conditions; each ratio is the median over the iterations, which a
// preempted round does not move. The reported time is that of one check; the
// CPU column counts a whole iteration.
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
// minimum time, 1 / (3 * kCallsPerRound) of it: a shorter default minimum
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
    // The check, its floor and the hand-written check, in this order.
    const SimReportCall calls[3] = {CheckSimReport, benchCase->floor, HandWrittenCheckSimReport};
    Tally tallies[3];
    std::vector<double> floorRatios;
    std::vector<double> handWrittenRatios;
    floorRatios.reserve(static_cast<std::size_t>(state.max_iterations));
    handWrittenRatios.reserve(static_cast<std::size_t>(state.max_iterations));
    int first = 0;
    for (auto _ : state) {
        double seconds[3] = {};
        for (int turn = 0; turn < 3; ++turn) {
            const int which = (first + turn) % 3;
            seconds[which] = TimeRound(calls[which], *benchCase, texts, tallies[which]);
        }
        first = (first + 1) % 3;
        floorRatios.push_back(seconds[0] / seconds[1]);
        handWrittenRatios.push_back(seconds[0] / seconds[2]);
        state.SetIterationTime(seconds[0] / kCallsPerRound);
    }
    state.counters["ratio_floor"] = Median(floorRatios);
    state.counters["ratio_hand"] = Median(handWrittenRatios);
    state.counters["floor_ns"] = PerCall(tallies[1].seconds * 1e9);
    state.counters["hand_ns"] = PerCall(tallies[2].seconds * 1e9);
    state.counters["allocs"] = PerCall(static_cast<double>(tallies[0].allocations));
    state.counters["floor_allocs"] = PerCall(static_cast<double>(tallies[1].allocations));
    state.counters["hand_allocs"] = PerCall(static_cast<double>(tallies[2].allocations));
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
