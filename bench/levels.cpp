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

// Timed levels play until their time is up; the others are long fights.
BENCHMARK_CAPTURE(BM_GreedyAttempt, level27, 27)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GreedyAttempt, level144, 144)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GreedyAttempt, level73, 73)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GreedyAttempt, level293, 293)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GreedyAttempt, level66, 66)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
