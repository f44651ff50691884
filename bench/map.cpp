// The level map's costs: one drag step, which moves the map and refreshes the levels on screen
// (target: under 20 us, a small part of a 16.7 ms frame), and building the whole map scene
// headless with its control bar, pages, clouds and decorations (target: under 30 ms).
#include <benchmark/benchmark.h>

#include "app/LevelScene1.h"
#include "bench/BenchLevel.h"
#include "engine/base/Director.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "screens/meta/LevelLayer1.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {

void setUpGame() {
    setUpBenchGame();
    TUserDefault::GetInstance()->setIntegerForKey(prefs::kLevel, 150);
}

LevelScene1* runMap() {
    eng::Director::getInstance()->reset();
    LevelScene1* scene = LevelScene1::create();
    eng::Director::getInstance()->runWithScene(scene);
    eng::HeadlessRunner::step();
    return scene;
}

// A finger dragging up and down over two screens, one step per iteration.
void BM_dragStep(benchmark::State& state) {
    setUpGame();
    LevelLayer1* map = runMap()->mapLayer();
    eng::HeadlessRunner::touchBegan({320, 600});  // the drag's start, through the touch path
    int dy = 0, step = 7;
    for (auto _ : state) {
        if (dy > 2400 || dy < -2400) step = -step;
        dy += step;
        map->PageMove(0, dy);
        benchmark::DoNotOptimize(map->visibleRange());
    }
    state.SetLabel("target < 20 us");
    state.counters["target"] = 20000;  // ns
}
BENCHMARK(BM_dragStep);

void BM_buildLevelScene1(benchmark::State& state) {
    setUpGame();
    runMap();  // the pictures are loaded once per process, as in the game
    for (auto _ : state) {
        eng::Director::getInstance()->reset();
        LevelScene1* scene = LevelScene1::create();
        eng::Director::getInstance()->runWithScene(scene);
        benchmark::DoNotOptimize(scene);
    }
    state.SetLabel("target < 30 ms");
    state.counters["target"] = 30;  // ms
}
BENCHMARK(BM_buildLevelScene1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
