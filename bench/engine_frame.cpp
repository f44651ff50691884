// Frame cost of the engine core: a busy scene of animated sprites, and node churn (reported:
// the "target" counter is 0).
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"

using namespace eng;

namespace {
constexpr float kFrame = 1 / 60.0f;

void freshDirector() {
    setLogToStderr(false);  // the placeholder picture is logged once
    FileUtils::getInstance()->setSearchPaths({ORCHARD_SOURCE_ASSETS});
    Director::getInstance()->reset();
}

// Each sprite swings and pulses forever, as the board's pieces and effects do.
Action* swing(int i) {
    float d = 0.3f + (i % 7) * 0.05f;
    return RepeatForever::create(Sequence::create({
        MoveBy::create(d, {20, 0}),
        ScaleTo::create(d / 2, 1.2f),
        MoveBy::create(d, {-20, 0}),
        ScaleTo::create(d / 2, 1.0f),
    }));
}

void BM_FrameOf2000AnimatedSprites(benchmark::State& state) {
    freshDirector();
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    for (int i = 0; i < state.range(0); ++i) {
        Sprite* s = Sprite::create("img/bench_piece.png");
        s->setPosition(float(i % 50) * 12, float(i / 50) * 25);
        scene->addChild(s);
        s->runAction(swing(i));
    }
    director->runWithScene(scene);
    director->mainLoop(kFrame);
    for (auto _ : state) director->mainLoop(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["target"] = 0;
    director->reset();
}
BENCHMARK(BM_FrameOf2000AnimatedSprites)->Arg(2000)->Unit(benchmark::kMicrosecond);

// 10,000 nodes made, added to a parent, removed again (the last added first, as a layer is
// cleared) and freed by the frame's autorelease drain.
void BM_Create10000Nodes(benchmark::State& state) {
    freshDirector();
    RefPtr<Node> parent(Node::create());
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) parent->addChild(Node::create());
        while (parent->getChildrenCount() > 0) parent->getChildren().back()->removeFromParent();
        AutoreleasePool::instance().clear();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["target"] = 0;
}
BENCHMARK(BM_Create10000Nodes)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same churn with the parent clearing all its children at once.
void BM_Create10000NodesRemoveAll(benchmark::State& state) {
    freshDirector();
    RefPtr<Node> parent(Node::create());
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) parent->addChild(Node::create());
        parent->removeAllChildren();
        AutoreleasePool::instance().clear();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["target"] = 0;
}
BENCHMARK(BM_Create10000NodesRemoveAll)->Arg(10000)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
