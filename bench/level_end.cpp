// Cost of a level's end headless (targets on one core: from the decision of a win with 20 moves
// left on a full 9 x 9 board to the open win dialog, bonus included, under 15 ms of CPU;
// SaveBattleLog under 20 µs). The level is a full board without goals, decided by setting its
// score at the target; the dialogs are the game's own.
#include <benchmark/benchmark.h>
#include <string>

#include "bench/BenchDataDir.h"
#include "board/GameLayer.h"
#include "board/HeadlessLevel.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "level/LevelManager.h"
#include "screens/level/LevelFlow.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {

constexpr int kLevel = 100;
constexpr int kMovesLeft = 20;
constexpr int kTarget = 1000;

std::string fullBoardLevel() {
    std::string one, row(9, '1');
    for (int r = 0; r < 9; ++r) one += (r ? " " : "") + row;
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
           "<key>score</key><string>" +
           std::to_string(kTarget) +
           "</string><key>moves</key><string>30</string><key>time</key><string>0</string>\n"
           "<key>one</key><string>" +
           one + "</string></dict></plist>\n";
}

void setUpGame() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::setLogToStderr(false);
    static BenchDataDir data;
    std::string root = data.path + "/";
    auto* files = eng::FileUtils::getInstance();
    eng::FileUtils::createDirectories(root + "level");
    eng::FileUtils::writeFileAtomically(root + LevelManager::fileName(kLevel), fullBoardLevel());
    files->setSearchPaths({root, ORCHARD_SOURCE_ASSETS, ORCHARD_GENERATED_ASSETS});
    files->setWritablePath(root);
    TUserDefault::GetInstance()->initData("bench");
    g_levelmanager_ = new LevelManager(GameLayer::kMaxLevel);
    LevelFlow::install();
}

GameLayer* newBoard(long seed) {
    GameLayer::setFixedSeed(seed);
    return HeadlessLevel::play(kLevel);
}

void BM_DecisionToWinDialog(benchmark::State& state) {
    setUpGame();
    long seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        GameLayer* board = newBoard(seed++);
        board->attempt.score = kTarget;
        board->attempt.movesLeft = kMovesLeft;
        state.ResumeTiming();
        eng::HeadlessRunner::runUntil([board] { return board->levelEnd.phase == LevelEnd::kWon; },
                                      120);
        state.PauseTiming();
        if (board->levelEnd.phase != LevelEnd::kWon) state.SkipWithError("no win dialog");
        GameDao::GetInstance()->emptyDBdata();
        state.ResumeTiming();
    }
    state.counters["target"] = 15;  // ms
}
BENCHMARK(BM_DecisionToWinDialog)->Unit(benchmark::kMillisecond);

void BM_SaveBattleLog(benchmark::State& state) {
    setUpGame();
    GameLayer* board = newBoard(1);
    int n = 0;
    for (auto _ : state) {
        board->SaveBattleLog();
        // The queue is drained now and then, as the database thread would.
        if (++n % 4096 == 0) GameDao::GetInstance()->emptyDBdata();
    }
    state.counters["target"] = 20000;  // ns
}
BENCHMARK(BM_SaveBattleLog);

}  // namespace

BENCHMARK_MAIN();
