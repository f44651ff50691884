// Scheduler: timer firing frames, the order within a frame, pausing off stage.
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

// Timers run on the Director's own scheduler and time moves in whole frames of 1/60 s, so a firing
// time can be stated as a frame number. firingFrames() registers one timer, steps the frames and
// returns those on which it fired. The other tests step by hand and look at order, changes made
// inside callbacks, pausing with the stage and calls posted from another thread.
class SchedulerTest : public EngineFixture {
protected:
    Scheduler& sched() { return *Director::getInstance()->getScheduler(); }
    // Frames (counting from 1) on which a timer fired during `frames` frames.
    std::vector<int> firingFrames(float interval, unsigned repeat, float delay, int frames) {
        std::vector<int> fired;
        int frame = 0;
        // Its address serves as the timer's owner; the value is not used.
        int target = 0;
        sched().schedule([&](float) { fired.push_back(frame); }, &target, interval, repeat, delay,
                         false, "t");
        // The loop advances the variable the callback captured. Declaring a new one here would
        // record each firing as frame 0.
        for (frame = 1; frame <= frames; ++frame) HeadlessRunner::step();
        // The callback refers to locals of this function, so a timer that still repeats must be
        // gone before they are.
        sched().unscheduleAllForTarget(&target);
        return fired;
    }
};

TEST_F(SchedulerTest, TimersFireAtTheirIntervals) {
    // repeat counts the firings after the first. A delay replaces the first interval and is not
    // added to it: an interval of 1 s with a delay of 0.5 s fires on frames 30, 90 and 150.
    struct Case {
        float interval;
        unsigned repeat;
        float delay;
        std::vector<int> frames;
    } cases[] = {
        {1.0f, Scheduler::kRepeatForever, 0, {60, 120, 180}},
        {1.0f, 2, 0.5f, {30, 90, 150}},  // repeat 2: three firings, the first after the delay
        {0.25f, 0, 0.25f, {15}},         // a once-timer
        {0, 3, 0, {1, 2, 3, 4}},         // interval 0: every frame
        {0.1f, 1, 0, {6, 12}},
    };
    for (auto& c : cases) {
        // 200 frames take in the endless timer's third firing at 180 but not its fourth at 240.
        EXPECT_EQ(firingFrames(c.interval, c.repeat, c.delay, 200), c.frames)
            << "interval " << c.interval << " repeat " << c.repeat << " delay " << c.delay;
    }
}

TEST_F(SchedulerTest, OrderWithinAFrame) {
    std::vector<std::string> order;
    int a = 0, b = 0, c = 0;
    // Due after one frame, so it fires in the same step as the rest although it was registered
    // first.
    sched().scheduleOnce([&](float) { order.push_back("once"); }, &a, 1.0f / 60, false, "o");
    sched().schedule([&](float) { order.push_back("timer"); }, &b, 0, false, "t");
    sched().scheduleUpdate(&c, 5, false, [&](float) { order.push_back("update 5"); });
    sched().scheduleUpdate(&a, -1, false, [&](float) { order.push_back("update -1"); });
    sched().scheduleUpdate(&b, 5, false, [&](float) { order.push_back("update 5 later"); });
    HeadlessRunner::step();
    // Updates come first, by rising priority and then by arrival, followed by the repeating timer
    // and the once-timer.
    EXPECT_EQ(order, (std::vector<std::string>{"update -1", "update 5", "update 5 later", "timer",
                                               "once"}));
}

TEST_F(SchedulerTest, TimersAddedOrRemovedInACallback) {
    int target = 0, fired = 0, late = 0;
    sched().schedule(
        [&](float) {
            ++fired;
            // The callback goes on using its captures after cancelling itself, so the scheduler
            // must keep it alive until it returns.
            sched().unschedule("self", &target);
            sched().schedule([&](float) { ++late; }, &target, 0, false, "late");
        },
        &target, 0, false, "self");
    HeadlessRunner::step();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(late, 0);  // starts next frame
    HeadlessRunner::frames(2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(late, 2);
}

TEST_F(SchedulerTest, NodeTimersPauseOffStageAndStopWhenRemoved) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    RefPtr<Node> n = Node::create();
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, 0, "tick");
    HeadlessRunner::step();
    EXPECT_EQ(ticks, 0);  // not on stage yet
    scene->addChild(n.get());
    HeadlessRunner::frames(3);
    EXPECT_EQ(ticks, 3);
    n->removeFromParentAndCleanup(false);  // off stage but kept: paused
    HeadlessRunner::frames(3);
    EXPECT_EQ(ticks, 3);
    scene->addChild(n.get());
    HeadlessRunner::step();
    EXPECT_EQ(ticks, 4);
    // n still holds the node, so the silence that follows comes from the cleanup and not from the
    // node being destroyed.
    n->removeFromParent();  // cleaned up: never fires again
    HeadlessRunner::frames(3);
    EXPECT_EQ(ticks, 4);
}

TEST_F(SchedulerTest, PostedFunctionsRunOnTheNextUpdate) {
    std::vector<int> ran;
    std::thread other([&] { sched().performFunctionInGameThread([&] { ran.push_back(1); }); });
    // Joining first makes sure the function has been posted, so an empty list means it was queued
    // and not that the thread was late.
    other.join();
    EXPECT_TRUE(ran.empty());
    HeadlessRunner::step();
    EXPECT_EQ(ran, std::vector<int>{1});
}
