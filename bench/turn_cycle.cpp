// Cost of the turn cycle headless (targets on one core: a whole attempt of a 30-move level
// under 20 ms, a frame of a busy board under 5 µs). An attempt is level 12 (30 moves) built,
// opened and played to its loss, one swap whenever the board takes one; the busy board is the
// same level played on without end.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "board/HeadlessLevel.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "level/LevelManager.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {

constexpr int kLevel = 12;  // a level of 30 moves
constexpr int kNeverWon = 1 << 20;

void setUpGame() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::setLogToStderr(false);
    std::string dir = (std::filesystem::temp_directory_path() / "bench-turn-XXXXXX").string();
    auto* files = eng::FileUtils::getInstance();
    files->setSearchPaths({ORCHARD_SOURCE_ASSETS, ORCHARD_GENERATED_ASSETS});
    files->setWritablePath(std::string(mkdtemp(&dir[0])) + "/");
    TUserDefault::GetInstance()->initData("bench");
    g_levelmanager_ = new LevelManager(GameLayer::kMaxLevel);
}

// A new board of the level in a scene of its own, its opening sequence played.
GameLayer* newBoard(long seed) {
    GameLayer::setFixedSeed(seed);
    return HeadlessLevel::play(kLevel);
}

// The first swap the board would accept, made with a swipe, when the board takes input.
void swapWhenIdle(GameLayer* b) {
    if (!b->canTouchBegan() || b->attempt.playerMoved || b->attempt.movesLeft <= 0) return;
    for (int r = 0; r < GameLayer::kSize; ++r) {
        for (int c = 0; c < GameLayer::kSize; ++c) {
            for (auto [r2, c2] : {std::pair{r, c + 1}, std::pair{r + 1, c}}) {
                GameObject* x = b->getObject(r, c);
                GameObject* y = b->getObject(r2, c2);
                if (!x || !y || !x->canSwap() || !y->canSwap() || !b->CanXiaoChu(r, c, r2, c2))
                    continue;
                eng::HeadlessRunner::touchBegan(b->cellPos[r][c]);
                eng::HeadlessRunner::touchEnded(b->cellPos[r2][c2]);
                return;
            }
        }
    }
}

void BM_Attempt30Moves(benchmark::State& state) {
    setUpGame();
    long seed = 1;
    for (auto _ : state) {
        GameLayer* board = newBoard(seed++);
        board->attempt.blocksLeft = kNeverWon;  // all 30 moves are played
        while (board->attempt.levelResult == Attempt::kResultNone) {
            swapWhenIdle(board);
            eng::HeadlessRunner::step();
        }
    }
}
BENCHMARK(BM_Attempt30Moves)->Unit(benchmark::kMillisecond);

void BM_BusyBoardFrame(benchmark::State& state) {
    setUpGame();
    GameLayer* board = newBoard(7);
    board->attempt.blocksLeft = kNeverWon;
    for (auto _ : state) {
        board->attempt.movesLeft = 30;
        swapWhenIdle(board);
        eng::HeadlessRunner::step();
    }
}
BENCHMARK(BM_BusyBoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
