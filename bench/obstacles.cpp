// Cost of the obstacles on one core; each states its target in the counter "target". Targets: the
// cloud step with 40 clouds and the poison-leaf step with 40 leaves on a 9 x 9 board each under 30
// µs (each round builds the board afresh outside the timing, so every step sees the same 40
// covers); a whole attempt at level 60 by orchard-sim's greedy bot, opened and played to its end,
// under 25 ms.
#include <benchmark/benchmark.h>

#include "app/base/GameRandom.h"
#include "bench/BenchLevel.h"
#include "board/GameObject.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "level/LevelCodes.h"

namespace {

constexpr int kN = GameLayer::kSize;
constexpr int kCovers = 40;

constexpr int kLevel = 60;  // every family the last levels bring in

// A full board of fruits whose first 40 cells, every other one, carry the cover `kind`; the
// cells between them hold the fruits the step looks for.
GameLayer* coveredBoard(int kind) {
    GameLayer* board = freshBenchBoard();
    ChengyuInfo::Grid map;
    for (auto& row : map) std::fill(std::begin(row), std::end(row), 1);
    board->initGeometry(kN, kN, map);
    GameObject::clearPresenceFlags();
    int placed = 0;
    for (int i = 0; i < kN * kN; ++i) {
        GameObject* cell = board->makeCell(i / kN, i % kN);
        cell->AddFruit(1 + i % 5, kPieceFruit);
        if (placed < kCovers && (i / kN + i % kN) % 2 == 0) {
            cell->AddMark3(kind);
            ++placed;
        }
    }
    GameRandom::seed(1);
    return board;
}

void runStep(benchmark::State& state, int kind, void (GameLayer::*step)()) {
    setUpBenchGame();
    state.counters["target"] = 30;  // µs
    for (auto _ : state) {
        state.PauseTiming();
        // A frame drains the autorelease pool of the boards before.
        eng::HeadlessRunner::step();
        GameLayer* board = coveredBoard(kind);
        state.ResumeTiming();
        (board->*step)();
    }
}

void BM_CloudStep40Clouds(benchmark::State& state) {
    runStep(state, kMarkCloud, &GameLayer::objectCloudOperate);
}
BENCHMARK(BM_CloudStep40Clouds)->Unit(benchmark::kMicrosecond);

void BM_DuyeStep40Leaves(benchmark::State& state) {
    runStep(state, kMarkDuye, &GameLayer::objectDuyeOperate);
}
BENCHMARK(BM_DuyeStep40Leaves)->Unit(benchmark::kMicrosecond);

void BM_GreedyAttemptLevel60(benchmark::State& state) {
    setUpBenchGame();
    state.counters["target"] = 25;  // ms
    long seed = 1;
    for (auto _ : state) playGreedyAttempt(kLevel, seed++);
}
BENCHMARK(BM_GreedyAttemptLevel60)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
