// The board's hot paths headless, each with its target on one core (the "target" counter, in
// the benchmark's time unit; 0: reported only): the possible-move search and the line search
// of a swap on a full 9 x 9 board, a frame of a busy board, a whole 30-move attempt of level 12
// and the soak's 40 moves on level 30, both at 60 frames a second with the head-up display.
#include <benchmark/benchmark.h>

#include "bench/BenchLevel.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "board/HeadlessLevel.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "level/PieceCodes.h"

namespace {

constexpr int kNeverWon = 1 << 20;

void setTarget(benchmark::State& state, double target) {
    state.counters["target"] = target;
}

// Runs `scene`, replacing the scene before it.
void show(eng::Scene* scene) {
    auto* director = eng::Director::getInstance();
    if (director->getRunningScene()) {
        director->replaceScene(scene);
        eng::HeadlessRunner::step();
    } else {
        director->runWithScene(scene);
    }
}

// A new board of `level` in a scene of its own, its opening sequence played.
GameLayer* newBoard(int level, long seed) {
    GameLayer::setFixedSeed(seed);
    return HeadlessLevel::play(level);
}

// A bare 9 x 9 board of plain fruits in the given colours, row 0 on top; no level, no display.
GameLayer* fullBoard(const char* const picture[GameLayer::kSize]) {
    auto* scene = eng::Scene::create();
    auto* board = new GameLayer();  // not initialised: no level is read
    board->autorelease();
    scene->addChild(board);
    show(scene);
    board->initBoardLayers();
    ChengyuInfo::Grid used;
    for (auto& row : used) {
        for (int& code : row) code = 1;
    }
    board->initGeometry(GameLayer::kSize, GameLayer::kSize, used);
    GameObject::clearPresenceFlags();
    for (int r = 0; r < GameLayer::kSize; ++r) {
        for (int c = 0; c < GameLayer::kSize; ++c) {
            board->makeCell(r, c)->AddFruit(picture[r][2 * c] - '0', kPieceFruit);
        }
    }
    return board;
}

// Pairs of colours along the rows, alternating colour sets down the columns: no swap makes a
// line.
const char* const kNoMove[GameLayer::kSize] = {
    "1 1 2 2 1 1 2 2 1", "3 3 4 4 3 3 4 4 3", "1 1 2 2 1 1 2 2 1",
    "3 3 4 4 3 3 4 4 3", "1 1 2 2 1 1 2 2 1", "3 3 4 4 3 3 4 4 3",
    "1 1 2 2 1 1 2 2 1", "3 3 4 4 3 3 4 4 3", "1 1 2 2 1 1 2 2 1",
};
// The same with one move, the last pair the search tries: (8,7) with (8,8) lines up the 5s.
const char* const kLastMove[GameLayer::kSize] = {
    "1 1 2 2 1 1 2 2 1", "3 3 4 4 3 3 4 4 3", "1 1 2 2 1 1 2 2 1",
    "3 3 4 4 3 3 4 4 3", "1 1 2 2 1 1 2 2 1", "3 3 4 4 3 3 4 4 3",
    "1 1 2 2 1 1 2 5 1", "3 3 4 4 3 3 4 5 3", "1 1 2 2 1 1 2 3 5",
};

void BM_MoveSearch(benchmark::State& state) {
    setUpBenchGame();
    bool oneMove = state.range(0) != 0;
    GameLayer* board = fullBoard(oneMove ? kLastMove : kNoMove);
    for (auto _ : state) {
        bool found = board->CheckCanXiaochu(false);
        if (found != oneMove) state.SkipWithError("the board's moves are not as drawn");
        benchmark::DoNotOptimize(found);
    }
    setTarget(state, 2);
}
BENCHMARK(BM_MoveSearch)->ArgName("oneMoveLast")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Whether a swap is accepted: refused (the whole board searched) and accepted.
void BM_SwapLineSearch(benchmark::State& state) {
    setUpBenchGame();
    GameLayer* board = fullBoard(kLastMove);
    bool accepted = state.range(0) != 0;
    int c1 = accepted ? 7 : 0, c2 = accepted ? 8 : 1;
    for (auto _ : state) {
        bool made = board->CanXiaoChu(8, c1, 8, c2);
        if (made != accepted) state.SkipWithError("the swap is not as drawn");
        benchmark::DoNotOptimize(made);
    }
    setTarget(state, 1);
}
BENCHMARK(BM_SwapLineSearch)->ArgName("accepted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The first swap the board would accept, made with a swipe, when the board takes input.
bool swapWhenIdle(GameLayer* b) {
    if (!b->canTouchBegan() || b->attempt.playerMoved || b->attempt.movesLeft <= 0) return false;
    for (int r = 0; r < GameLayer::kSize; ++r) {
        for (int c = 0; c < GameLayer::kSize; ++c) {
            for (auto [r2, c2] : {std::pair{r, c + 1}, std::pair{r + 1, c}}) {
                GameObject* x = b->getObject(r, c);
                GameObject* y = b->getObject(r2, c2);
                if (!x || !y || !x->canSwap() || !y->canSwap() || !b->CanXiaoChu(r, c, r2, c2))
                    continue;
                eng::HeadlessRunner::touchBegan(b->cellPos[r][c]);
                eng::HeadlessRunner::touchEnded(b->cellPos[r2][c2]);
                return true;
            }
        }
    }
    return false;
}

// Level 12 (30 moves) built, opened and played to its loss, one swap whenever the board takes
// one.
void BM_Attempt30Moves(benchmark::State& state) {
    setUpBenchGame();
    long seed = 1;
    for (auto _ : state) {
        GameLayer* board = newBoard(12, seed++);
        board->attempt.blocksLeft = kNeverWon;  // all 30 moves are played
        while (board->attempt.levelResult == Attempt::kResultNone) {
            swapWhenIdle(board);
            eng::HeadlessRunner::step();
        }
    }
    setTarget(state, 5);
}
BENCHMARK(BM_Attempt30Moves)->Unit(benchmark::kMillisecond);

// Level 30 built and opened, then 40 moves played on it, as the soak test plays them.
void BM_Soak40MovesLevel30(benchmark::State& state) {
    setUpBenchGame();
    long seed = 1;
    for (auto _ : state) {
        GameLayer* board = newBoard(30, seed++);
        board->attempt.blocksLeft = kNeverWon;
        for (int moves = 0, frames = 0; moves < 40 && frames < 40 * 600; ++frames) {
            board->attempt.movesLeft = 40;
            if (swapWhenIdle(board)) ++moves;
            eng::HeadlessRunner::step();
        }
    }
    setTarget(state, 0);
}
BENCHMARK(BM_Soak40MovesLevel30)->Unit(benchmark::kMillisecond);

// One frame of level 12 played on without end: update, chain step, idle test and actions.
void BM_BusyBoardFrame(benchmark::State& state) {
    setUpBenchGame();
    GameLayer* board = newBoard(12, 7);
    board->attempt.blocksLeft = kNeverWon;
    for (auto _ : state) {
        board->attempt.movesLeft = 30;
        swapWhenIdle(board);
        eng::HeadlessRunner::step();
    }
    setTarget(state, 2);
}
BENCHMARK(BM_BusyBoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
