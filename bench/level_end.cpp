// Cost of a level's end headless (targets on one core: from the decision of a win with 20 moves
// left on a full 9 x 9 board to the open win dialog, bonus included, under 15 ms of CPU;
// SaveBattleLog under 20 µs). The level is a full board without goals, decided by setting its
// score at the target; the dialogs are the game's own.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/base/ZhuyanLayer.h"
#include "board/GameLayer.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/nodes/Scene.h"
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
    std::string dir = (std::filesystem::temp_directory_path() / "bench-end-XXXXXX").string();
    std::string root = std::string(mkdtemp(&dir[0])) + "/";
    auto* files = eng::FileUtils::getInstance();
    eng::FileUtils::createDirectories(root + "level");
    eng::FileUtils::writeFileAtomically(root + LevelManager::fileName(kLevel), fullBoardLevel());
    files->setSearchPaths({root, ORCHARD_SOURCE_ASSETS, ORCHARD_GENERATED_ASSETS});
    files->setWritablePath(root);
    TUserDefault::GetInstance()->initData("bench");
    TUserDefault::GetInstance()->setIntegerForKeyT(prefs::kSelectLevel, kLevel);
    g_levelmanager_ = new LevelManager(GameLayer::kMaxLevel);
    LevelFlow::install();
}

// A new board of the level in a container of its own scene, its opening sequence played.
GameLayer* newBoard(long seed) {
    GameLayer::setFixedSeed(seed);
    auto* director = eng::Director::getInstance();
    auto* scene = eng::Scene::create();
    ZhuyanLayer* box = ZhuyanLayer::create();
    box->setCanTouch();
    GameLayer* board = GameLayer::create();
    box->addChild(board);
    scene->addChild(box);
    if (director->getRunningScene()) {
        director->replaceScene(scene);
        eng::HeadlessRunner::step();
    } else {
        director->runWithScene(scene);
    }
    eng::HeadlessRunner::runUntil(
        [board] { return board->initFinish() && !board->attempt.rearranging; }, 60);
    return board;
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
}
BENCHMARK(BM_SaveBattleLog);

}  // namespace

BENCHMARK_MAIN();
