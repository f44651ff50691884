// Cost of the creatures on one core; each states its target in the counter "target". Targets:
// the step calls of one turn end (the obstacle steps, the mice and the jam) on a 9 x 9 board
// with 2 pigs, 2 bears, 6 fur balls, 2 ripe apple trees, 2 jars, 2 vines, a mouse and a snake
// under 60 µs (each round builds the board afresh outside the timing); a whole attempt at level
// 100 by orchard-sim's greedy bot, opened and played to its end, under 30 ms.
#include <benchmark/benchmark.h>

#include "app/base/GameRandom.h"
#include "bench/BenchLevel.h"
#include "board/GameObject.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "level/LevelCodes.h"
#include "level/pieces/MarkSprite.h"

namespace {

constexpr int kN = GameLayer::kSize;
constexpr int kLevel = 100;  // every kind of creature

struct Placed {
    int row, col, kind, hp;
};
// Pigs and bears by their anchors; the parts fill the 2 x 2 blocks.
const Placed kCreatures[] = {
    {0, 0, kMarkPig, 6},     {0, 3, kMarkPig, 6},       {0, 6, kMarkBear, 6},
    {3, 0, kMarkBear, 6},    {3, 3, kMarkBallMin, 1},   {3, 5, kMarkBallMin + 1, 1},
    {3, 7, kMarkBallMax, 1}, {5, 3, kMarkBallMin, 1},   {5, 5, kMarkBallMin + 1, 1},
    {5, 7, kMarkBallMax, 1}, {6, 0, kMarkAppleTree, 1}, {6, 2, kMarkAppleTree, 1},
    {7, 4, kMarkJam, 5},     {7, 6, kMarkJam, 5},       {8, 0, kMarkVineMin, 1},
    {8, 8, kMarkVineMin, 1}, {8, 2, kMarkMouse, 1},     {2, 8, kMarkSnake, 4},
};
struct Tile {
    int row, col, kind;
};
const Tile kTiles[] = {{8, 2, kMapMouseStart}, {8, 3, kMapMouseRoute}, {8, 4, kMapMouseRoute},
                       {8, 5, kMapMouseEnd},   {3, 8, kMapSnakeRoute}, {4, 8, kMapSnakeRoute}};

GameLayer* creatureBoard() {
    GameLayer* board = freshBenchBoard();
    ChengyuInfo::Grid map;
    for (auto& row : map) std::fill(std::begin(row), std::end(row), 1);
    board->initGeometry(kN, kN, map);
    GameObject::clearPresenceFlags();
    for (int i = 0; i < kN * kN; ++i) board->makeCell(i / kN, i % kN);
    for (const Tile& t : kTiles) board->getObject(t.row, t.col)->AddMap(t.kind);
    for (const Placed& p : kCreatures) board->getObject(p.row, p.col)->AddMark3(p.kind, p.hp);
    for (int i = 0; i < kN * kN; ++i) {
        GameObject* cell = board->getObject(i / kN, i % kN);
        if (!cell->haveMark()) cell->AddFruit(1 + i % 5, kPieceFruit);
    }
    for (int hit = 0; hit < 3; ++hit) {  // the trees ripen
        board->getObject(6, 0)->getMark3()->shatter();
        board->getObject(6, 2)->getMark3()->shatter();
    }
    board->placeCreatureRoutes();
    GameRandom::seed(1);
    return board;
}

void BM_CreatureTurnEnd(benchmark::State& state) {
    setUpBenchGame();
    state.counters["target"] = 60;  // µs
    for (auto _ : state) {
        state.PauseTiming();
        // A frame drains the autorelease pool of the boards before.
        eng::HeadlessRunner::step();
        GameLayer* board = creatureBoard();
        state.ResumeTiming();
        board->doObjectMove();
        board->objectMarkMouseOperate();
        board->objectMarkJamOperate();
    }
}
BENCHMARK(BM_CreatureTurnEnd)->Unit(benchmark::kMicrosecond);

// The greedy bot swaps whenever the board takes a move, until the level check decides.
void BM_GreedyAttemptLevel100(benchmark::State& state) {
    setUpBenchGame();
    state.counters["target"] = 30;  // ms
    long seed = 1;
    for (auto _ : state) playGreedyAttempt(kLevel, seed++);
}
BENCHMARK(BM_GreedyAttemptLevel100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
