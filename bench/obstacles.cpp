// Cost of the obstacles' turn-end steps on a 9 x 9 board (targets on one core: the cloud step
// with 40 clouds and the poison-leaf step with 40 leaves each under 30 µs). Each round builds
// the board afresh outside the timing, so every step sees the same 40 covers.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/base/GameRandom.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "level/LevelCodes.h"

namespace {

constexpr int kN = GameLayer::kSize;
constexpr int kCovers = 40;

void setUpEngine() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::setLogToStderr(false);
    eng::FileUtils::getInstance()->setSearchPaths(
        {ORCHARD_SOURCE_ASSETS, ORCHARD_GENERATED_ASSETS});
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
}

// A full board of fruits whose first 40 cells, every other one, carry the cover `kind`; the
// cells between them hold the fruits the step looks for.
GameLayer* coveredBoard(int kind) {
    auto* scene = eng::Director::getInstance()->getRunningScene();
    scene->removeAllChildren();
    auto* board = new GameLayer();
    board->autorelease();
    scene->addChild(board);
    board->initBoardLayers();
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
    setUpEngine();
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

}  // namespace

BENCHMARK_MAIN();
