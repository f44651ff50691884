// Cost of the special pieces on one core; each states its target in the counter "target".
// Targets: the conveyor step on a 9 x 9 board of closed loops (every row a loop through the
// wrap-around, even rows to the right, odd rows to the left) under 40 µs, each round building
// the board afresh outside the timing; a whole attempt at level 140 by orchard-sim's greedy bot,
// opened and played to its end, under 30 ms.
#include <benchmark/benchmark.h>

#include "app/base/GameRandom.h"
#include "bench/BenchLevel.h"
#include "board/GameObject.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "level/LevelCodes.h"

namespace {

constexpr int kN = GameLayer::kSize;
constexpr int kLevel = 140;  // every piece the levels from 101 bring in

GameLayer* conveyorBoard() {
    GameLayer* board = freshBenchBoard();
    ChengyuInfo& record = board->record;
    record.rows = record.cols = kN;
    for (int r = 0; r < kN; ++r) {
        for (int c = 0; c < kN; ++c) {
            record.mapGrid[r][c] = kMapPlain;
            record.transGrid[r][c] = r % 2 == 0 ? kTransRight : kTransLeft;
        }
    }
    board->initGeometry(kN, kN, record.mapGrid);
    GameObject::clearPresenceFlags();
    for (int i = 0; i < kN * kN; ++i) {
        GameObject* cell = board->makeCell(i / kN, i % kN);
        cell->AddFruit(1 + i % 5, kPieceFruit);
        cell->AddTrans(record.transGrid[i / kN][i % kN]);
    }
    GameRandom::seed(1);
    return board;
}

void BM_TransStep9x9Loops(benchmark::State& state) {
    setUpBenchGame();
    state.counters["target"] = 40;  // µs
    for (auto _ : state) {
        state.PauseTiming();
        eng::HeadlessRunner::step();
        GameLayer* board = conveyorBoard();
        state.ResumeTiming();
        board->objectTransOperate();
    }
}
BENCHMARK(BM_TransStep9x9Loops)->Unit(benchmark::kMicrosecond);

void BM_GreedyAttemptLevel140(benchmark::State& state) {
    setUpBenchGame();
    state.counters["target"] = 30;  // ms
    long seed = 1;
    for (auto _ : state) playGreedyAttempt(kLevel, seed++);
}
BENCHMARK(BM_GreedyAttemptLevel140)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
