// Director: scene replacement at frame end, fade transitions, a stopped animation loop.
#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Transition.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
// Scenes named a and b write their entering and leaving into one shared vector, which gives a
// single ordered history of each change of scene. replaceScene() only queues the change; it takes
// place in a following HeadlessRunner step, so the tests compare the log before and after
// stepping. The vector is a fixture member and therefore still exists while the fixture tears
// down.
struct Tracked : Scene {
    static Tracked* create(std::vector<std::string>* log, const std::string& n) {
        auto* s = createNode<Tracked>();
        s->log = log;
        s->setName(n);
        return s;
    }
    void onEnter() override {
        Scene::onEnter();
        log->push_back("enter " + getName());
    }
    void onExit() override {
        Scene::onExit();
        log->push_back("exit " + getName());
    }
    std::vector<std::string>* log = nullptr;
};
}  // namespace

class SceneFlowTest : public EngineFixture {
protected:
    Director* director() { return Director::getInstance(); }
    std::vector<std::string> log;
};

TEST_F(SceneFlowTest, FadeEntersTheNewSceneAtOnceAndEndsTheOldAfterItsDuration) {
    director()->runWithScene(Tracked::create(&log, "a"));
    Tracked* b = Tracked::create(&log, "b");
    director()->replaceScene(TransitionFade::create(0.5f, b));
    EXPECT_EQ(log, (std::vector<std::string>{"enter a"}));  // nothing before the frame ends
    HeadlessRunner::step();
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "enter b"}));
    HeadlessRunner::frames(29);
    // After 29 frames, about 0.483 s, b has entered but the Director still runs the transition.
    EXPECT_NE(director()->getRunningScene(), b);
    HeadlessRunner::step();  // 30 frames of 1/60 s after the transition began
    EXPECT_EQ(director()->getRunningScene(), b);
    // Both scenes are on stage during the fade, so a leaves last.
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "enter b", "exit a"}));
}

TEST_F(SceneFlowTest, NoTouchReachesTheScenesDuringATransition) {
    struct Tappable : Node {
        // Returning true claims the touch; the counter shows whether one got this far.
        bool onTouchBegan(Touch*, Event*) override { return ++began, true; }
        int began = 0;
    };
    RefPtr<Tappable> t = createNode<Tappable>();
    // The node belongs to neither scene, so a count of 0 during the fade cannot come from its
    // scene being off stage.
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(t.get(), 0, true);
    director()->runWithScene(Tracked::create(&log, "a"));
    director()->replaceScene(TransitionFade::create(0.5f, Tracked::create(&log, "b")));
    HeadlessRunner::step();
    HeadlessRunner::tap({1, 1});
    EXPECT_EQ(t->began, 0);
    HeadlessRunner::seconds(0.5);
    HeadlessRunner::tap({1, 1});
    EXPECT_EQ(t->began, 1);
}

TEST_F(SceneFlowTest, PlainReplaceAndStoppedLoop) {
    director()->runWithScene(Tracked::create(&log, "a"));
    director()->replaceScene(Tracked::create(&log, "b"));
    director()->stopAnimation();
    HeadlessRunner::frames(5);
    EXPECT_EQ(director()->getTotalFrames(), 0u);  // a stopped loop advances nothing
    // The replacement queued before the stop is not lost: it is carried out once the loop runs
    // again.
    director()->startAnimation();
    HeadlessRunner::step();
    // In a plain replacement a leaves before b enters, the reverse of the fade.
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "exit a", "enter b"}));
}

TEST_F(SceneFlowTest, DesignPointsFromFramePoints) {
    director()->setFrameSize({320, 568});
    // The frame is half the design size, so x doubles from 160 to 320. y is flipped as well: 0 at
    // the top of the frame becomes 1136 in design points.
    Vec2 p = director()->convertToDesign({160, 0});
    EXPECT_FLOAT_EQ(p.x, 320);
    EXPECT_FLOAT_EQ(p.y, 1136);
    director()->setFrameSize({640, 1136});
}
