// The meta dialogs' costs: opening the daily sign-in (target: under 3 ms), building the star
// rewards with 300 star look-ups and 20 decorated rows (target: under 10 ms), and one headless
// frame while the sign-in's fourteen reward icons fly (target: under 30 us).
#include <benchmark/benchmark.h>

#include "bench/BenchLevel.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "platform/GlobalSchedule.h"
#include "screens/meta/QiandaoLayer.h"
#include "screens/meta/StarLayer.h"
#include "screens/meta/qiandao_run_layer.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {

eng::Scene* freshScene() {
    setUpBenchGame();
    TUserDefault::GetInstance()->setIntegerForKey(prefs::kLevel, 150);
    GlobalSchedule::setServerTime(1700000000);
    eng::Director::getInstance()->reset();
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    eng::HeadlessRunner::step();
    return scene;
}

void BM_openSignIn(benchmark::State& state) {
    eng::Scene* scene = freshScene();
    for (auto _ : state) {
        QiandaoLayer* dialog = QiandaoLayer::open(scene);
        benchmark::DoNotOptimize(dialog);
        state.PauseTiming();
        scene->removeAllChildren();
        state.ResumeTiming();
    }
    state.SetLabel("target < 3 ms");
    state.counters["target"] = 3;  // ms
}
BENCHMARK(BM_openSignIn)->Unit(benchmark::kMillisecond);

void BM_openStarRewards(benchmark::State& state) {
    eng::Scene* scene = freshScene();
    StarLayer::open(scene, nullptr);  // the pictures and armatures are loaded once, as in a game
    scene->removeAllChildren();
    for (auto _ : state) {
        StarLayer* dialog = StarLayer::open(scene, nullptr);
        benchmark::DoNotOptimize(dialog);
        state.PauseTiming();
        scene->removeAllChildren();
        state.ResumeTiming();
    }
    state.SetLabel("target < 10 ms");
    state.counters["target"] = 10;  // ms
}
BENCHMARK(BM_openStarRewards)->Unit(benchmark::kMillisecond);

// Every icon the sign-in shows: six silver, the coins and seven props.
qiandao_run_layer* startFlight(eng::Scene* scene) {
    using R = qiandao_run_layer;
    R* flight = R::create();
    for (int kind : {R::kSilver, R::kCoins, R::kHammer, R::kMagic, R::kAddStep, R::kSuperMagic,
                     R::kFlush, R::kBottle, R::kSwap})
        flight->hasType(kind);
    scene->addChild(flight);
    flight->startRun(320, 500);
    return flight;
}

void BM_flightFrame(benchmark::State& state) {
    eng::Scene* scene = freshScene();
    eng::RefPtr<qiandao_run_layer> flight(startFlight(scene));
    const int icons = flight->flying();
    int flights = 1;
    for (auto _ : state) {
        eng::HeadlessRunner::step();
        if (flight->flying() > 0) continue;
        state.PauseTiming();
        eng::HeadlessRunner::step();  // the landed layer goes
        flight = startFlight(scene);
        ++flights;
        state.ResumeTiming();
    }
    state.counters["icons"] = icons;
    state.counters["flights"] = flights;
    state.SetLabel("target < 30 us");
    state.counters["target"] = 30000;  // ns
}
BENCHMARK(BM_flightFrame);

}  // namespace

BENCHMARK_MAIN();
