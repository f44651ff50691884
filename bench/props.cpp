// Cost of the props headless (targets on one core: FlushToolBar on an unchanged bar under 1 µs;
// opening the store under 3 ms; a hammer on a full 9 x 9 board until the board is idle again
// under 1 ms of CPU). The level is a full board of five colours without a line.
#include <benchmark/benchmark.h>
#include <string>

#include "bench/BenchDataDir.h"
#include "board/GameLayer.h"
#include "board/HeadlessLevel.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "level/LevelManager.h"
#include "screens/level/LevelFlow.h"
#include "screens/meta/StoreLayer.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {

constexpr int kLevel = 100;

// Colour (2 x row + column) mod 5 + 1: no two neighbours in a row or a column match.
std::string fullBoardLevel() {
    std::string colours;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) colours += std::to_string((2 * r + c) % 5 + 1);
        if (r < 8) colours += " ";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
           "<key>score</key><string>1000000</string><key>moves</key><string>30</string>"
           "<key>time</key><string>0</string>\n<key>one</key><string>" +
           colours + "</string></dict></plist>\n";
}

GameLayer* board() {
    static GameLayer* board = [] {
        eng::setLogToStderr(false);
        static BenchDataDir data;
        std::string root = data.path + "/";
        auto* files = eng::FileUtils::getInstance();
        eng::FileUtils::createDirectories(root + "level");
        eng::FileUtils::writeFileAtomically(root + LevelManager::fileName(kLevel),
                                            fullBoardLevel());
        files->setSearchPaths({root, ORCHARD_SOURCE_ASSETS, ORCHARD_GENERATED_ASSETS});
        files->setWritablePath(root);
        TUserDefault::GetInstance()->initData("bench");
        g_levelmanager_ = new LevelManager(GameLayer::kMaxLevel);
        LevelFlow::install();
        GameLayer::setFixedSeed(1);
        return HeadlessLevel::play(kLevel);
    }();
    return board;
}

void BM_FlushToolBarUnchanged(benchmark::State& state) {
    GameLayer* b = board();
    b->FlushToolBar();
    for (auto _ : state) b->FlushToolBar();
    state.counters["target"] = 1000;  // ns
}
BENCHMARK(BM_FlushToolBarUnchanged);

void BM_OpenStore(benchmark::State& state) {
    board();
    for (auto _ : state) {
        StoreLayer* store = StoreLayer::open(0.8f);
        state.PauseTiming();
        if (!store) state.SkipWithError("no store");
        store->LeaveStore();
        eng::HeadlessRunner::step();
        state.ResumeTiming();
    }
    state.counters["target"] = 3;  // ms
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMillisecond);

void BM_HammerUntilIdle(benchmark::State& state) {
    GameLayer* b = board();
    TUserDefault* store = TUserDefault::GetInstance();
    int col = 0;
    for (auto _ : state) {
        state.PauseTiming();
        store->setIntegerForKeyT(prefs::kHammer, 10);
        b->attempt.movesLeft = 30;
        b->selectButton(0, true);
        state.ResumeTiming();
        b->DoHammer(4, col++ % 9);
        eng::HeadlessRunner::runUntil([b] { return b->atRest() && !b->attempt.playerMoved; }, 30);
    }
    state.counters["target"] = 1;  // ms
}
BENCHMARK(BM_HammerUntilIdle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
