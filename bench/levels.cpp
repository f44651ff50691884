// One greedy attempt at each of the five slowest levels, as the difficulty report names them
// (docs/difficulty.md, "Slowest levels"). Target: each under 60 ms, so that the report's 300
// levels of 100 attempts stay under 10 minutes on 2 cores.
#include <benchmark/benchmark.h>

#include "bench/BenchLevel.h"

namespace {

void BM_GreedyAttempt(benchmark::State& state, int level) {
    setUpBenchGame();
    state.counters["target"] = 60;  // ms
    long seed = 1;
    for (auto _ : state) playGreedyAttempt(level, seed++);
}

// Timed levels, whose attempts play until their time is up.
BENCHMARK_CAPTURE(BM_GreedyAttempt, level293, 293)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GreedyAttempt, level233, 233)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GreedyAttempt, level27, 27)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GreedyAttempt, level9, 9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GreedyAttempt, level18, 18)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
