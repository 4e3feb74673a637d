// The cost of a check through CheckSimReport, as a host calls it, beside its
// baseline: the same host calls made straight. Each iteration runs a round
// of checks and a round of baselines, alternating which goes first, so that
// the ratio compares the two under the same conditions. The reported time is
// that of one check.
#include "bench/baseline.h"
#include "bench/heap_count.h"

#include "entry/check_sim_report.h"
#include "host/text.h"
#include "standin/database.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Calls per pair of clock readings, so that reading the clock adds next to
// nothing to a call of a tenth of a microsecond.
constexpr int kCallsPerRound = 8;

// A round's seconds, as the benchmark's time, also gives the framework's
// count of iterations; a short minimum keeps the whole run short, since an
// iteration costs about twice kCallsPerRound checks.
constexpr double kMinSecondsOfChecks = 0.1;

struct Tally {
    double seconds = 0.0;
    unsigned long long allocations = 0;
};

// Seconds of one round of calls. Each call gets a text of its own, emptied
// beforehand out of the timing, so that a check that appends does not grow
// its text from one round to the next.
double TimeRound(SimReportCall call, const BaselineCase& benchCase, CkxString (&texts)[kCallsPerRound],
                 Tally& tally)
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
        passed += call(benchCase.databaseId, nullptr, benchCase.simulatorType, &texts[i], warnings[i],
                       checkedTypes[i]);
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

void BenchCheck(benchmark::State& state, const BaselineCase* benchCase)
{
    CkxString texts[kCallsPerRound];
    Tally check;
    Tally baseline;
    bool checkFirst = true;
    for (auto _ : state) {
        double checkSeconds = 0.0;
        if (checkFirst) {
            checkSeconds = TimeRound(CheckSimReport, *benchCase, texts, check);
            TimeRound(benchCase->baseline, *benchCase, texts, baseline);
        } else {
            TimeRound(benchCase->baseline, *benchCase, texts, baseline);
            checkSeconds = TimeRound(CheckSimReport, *benchCase, texts, check);
        }
        checkFirst = !checkFirst;
        state.SetIterationTime(checkSeconds / kCallsPerRound);
    }
    state.counters["ratio"] = check.seconds / baseline.seconds;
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
            ->MinTime(kMinSecondsOfChecks)
            ->Unit(benchmark::kNanosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    standin::ForgetAllDatabases();
    return 0;
}
