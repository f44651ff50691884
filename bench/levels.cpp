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

BENCHMARK_CAPTURE(BM_GreedyAttempt, level141, 141)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
