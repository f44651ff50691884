// Cost of the tutorial and the prop help headless (targets on one core: building a step with
// six holes, the darkening and the finger under 0.3 ms; a touch the overlay swallows under
// 5 µs; opening the help with its seven rows and their demonstrations under 5 ms).
#include <benchmark/benchmark.h>

#include "bench/BenchLevel.h"
#include "board/HeadlessLevel.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "screens/level/GuideLayer.h"
#include "screens/level/HintLayer.h"
#include "screens/level/LevelOverlays.h"

namespace {

// Level 3's first step holds six holes.
constexpr int kSixHoleLevel = 3;

GuideLayer* guidedBoard(GameLayer*& board) {
    setUpBenchGame();
    LevelOverlays::install();
    GameLayer::setFixedSeed(1);
    board = HeadlessLevel::play(kSixHoleLevel);
    eng::HeadlessRunner::frames(30);
    return board ? dynamic_cast<GuideLayer*>(board->attempt.guideLayer) : nullptr;
}

void BM_BuildStepWithSixHoles(benchmark::State& state) {
    GameLayer* board = nullptr;
    GuideLayer* guide = guidedBoard(board);
    if (!guide || guide->holes().size() != 6) {
        state.SkipWithError("no six-hole step");
        return;
    }
    for (auto _ : state) {
        guide->clearCurrGuide();
        guide->callBackFadeIn();
    }
    state.counters["target"] = 300;  // µs
}
BENCHMARK(BM_BuildStepWithSixHoles)->Unit(benchmark::kMicrosecond);

// A tap on a cell the step does not guide: claimed, looked up and dropped.
void BM_SwallowedTouch(benchmark::State& state) {
    GameLayer* board = nullptr;
    GuideLayer* guide = guidedBoard(board);
    if (!guide) {
        state.SkipWithError("no tutorial");
        return;
    }
    eng::Vec2 at = board->cellPos[5][5];
    for (auto _ : state) {
        eng::HeadlessRunner::touchBegan(at);
        eng::HeadlessRunner::touchEnded(at);
    }
    if (guide->isSelected()) state.SkipWithError("the touch reached the board");
    state.counters["target"] = 5000;  // ns
}
BENCHMARK(BM_SwallowedTouch);

void BM_OpenHelpWithSevenRows(benchmark::State& state) {
    setUpBenchGame();
    eng::RefPtr<eng::Scene> scene(eng::Scene::create());
    auto* director = eng::Director::getInstance();
    if (director->getRunningScene()) {
        director->replaceScene(scene.get());
    } else {
        director->runWithScene(scene.get());
    }
    eng::HeadlessRunner::step();
    for (auto _ : state) {
        HintLayer* help = HintLayer::create();
        scene->addChild(help);
        state.PauseTiming();
        if (help->getRowCount() != 7) state.SkipWithError("rows missing");
        help->removeFromParent();
        eng::HeadlessRunner::step();
        state.ResumeTiming();
    }
    state.counters["target"] = 5;  // ms
}
BENCHMARK(BM_OpenHelpWithSevenRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
