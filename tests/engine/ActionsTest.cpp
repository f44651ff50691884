// Actions on the frame clock: completion frames, carried time, callbacks, end values, reverses,
// and targets removed while their actions run.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
// A node that reports when it is freed.
struct Probe : Node {
    // The destructor writes through `freed`, so the flag must outlive the node.
    static Probe* create(bool* freed) {
        auto* p = createNode<Probe>();
        p->freed = freed;
        return p;
    }
    ~Probe() override { *freed = true; }
    bool* freed = nullptr;
};

// Callbacks write "frame label"; frame counts the steps since the action was run, from 0.
struct Recorder {
    // Set to 0 by runToEnd() and advanced after each step, so a callback in the first step is
    // noted with frame 0 and one in the 30th with frame 29.
    int frame = 0;
    std::vector<std::string> events;
    void note(const std::string& label) { events.push_back(std::to_string(frame) + " " + label); }
    // The callback keeps a pointer to this recorder, which must therefore stay in place while the
    // action can still run.
    CallFunc* mark(const std::string& label) {
        return CallFunc::create([this, label] { note(label); });
    }
};
}  // namespace

// Puts nodes into a running scene and steps the headless clock by hand, so a result depends on the
// number of frames and not on real time. `rec` collects what the callbacks report.
class ActionsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    Node* addNode() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
    // Steps until `n` has no action left (at most `limit` frames), noting "end" on that frame.
    void runToEnd(Node* n, int limit = 600) {
        // The count is checked after the step and before `frame` advances, so "end" carries the
        // number of the step that finished the last action. If the limit is reached, no "end" is
        // written and a comparison of the events fails.
        for (rec.frame = 0; rec.frame < limit; ++rec.frame) {
            HeadlessRunner::step();
            if (n->getNumberOfRunningActions() == 0) {
                rec.note("end");
                return;
            }
        }
    }
    void steps(int count) {
        // Unlike runToEnd(), this does not reset the frame number, so calls in a row go on
        // counting.
        for (int i = 0; i < count; ++i, ++rec.frame) HeadlessRunner::step();
    }

    Scene* scene = nullptr;
    Recorder rec;
};

// The expected frames follow from steps of 1/60 s: 0.5 s is 30 steps and ends on frame 29, 0.1 s
// is 6 steps and ends on frame 5.
TEST_F(ActionsTest, PartsCompleteOnTheFrameTheirTimeIsReached) {
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*(Recorder&)> make;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"0.5 s takes 30 steps",
         [](Recorder&) {
             return MoveBy::create(0.5f, {10, 0});
         },
         {"29 end"}},
        {"zero duration ends on the first step",
         [](Recorder&) {
             return MoveTo::create(0, {10, 0});
         },
         {"0 end"}},
        {"empty sequence", [](Recorder&) { return Sequence::create({}); }, {"0 end"}},
        {"leading callback fires on the first step",
         [](Recorder& r) {
             return Sequence::create({r.mark("a"), DelayTime::create(0.5f), r.mark("b")});
         },
         {"0 a", "29 b", "29 end"}},
        {"adjacent instants fire together, in order",
         [](Recorder& r) {
             // The zero delay costs no frame, so "c" fires in the same step as "a" and "b". The
             // second 0.1 s then ends with step 12, which is frame 11.
             return Sequence::create({DelayTime::create(0.1f), r.mark("a"), r.mark("b"),
                                      DelayTime::create(0), r.mark("c"), DelayTime::create(0.1f),
                                      r.mark("d")});
         },
         {"5 a", "5 b", "5 c", "11 d", "11 end"}},
        // 0.11 s is 6.6 steps: without carried time the third part would end on frame 20.
        {"overshoot carries into the next part",
         [](Recorder& r) {
             // The four parts end at 6.6, 13.2, 19.8 and 26.4 steps. Rounded up to whole steps
             // these are 7, 14, 20 and 27, hence frames 6, 13, 19 and 26.
             auto part = [&r](const char* label) {
                 return Sequence::create({DelayTime::create(0.11f), r.mark(label)});
             };
             return Sequence::create({part("a"), part("b"), part("c"), part("d")});
         },
         {"6 a", "13 b", "19 c", "26 d", "26 end"}},
        {"repeat fires n times and ends at n x d",
         [](Recorder& r) {
             // The same sums as four parts in a sequence: a repeat must also hand the rest of a
             // step on to its next round.
             return Repeat::create(Sequence::create({DelayTime::create(0.11f), r.mark("r")}), 4);
         },
         {"6 r", "13 r", "19 r", "26 r", "26 end"}},
        {"nested sequences share one clock",
         [](Recorder& r) {
             // The time left over from the inner sequence has to reach the repeat after it;
             // otherwise the last "b" would come on frame 20 instead of 19.
             auto* inner = Sequence::create({DelayTime::create(0.11f), r.mark("a")});
             return Sequence::create(
                 {inner,
                  Repeat::create(Sequence::create({DelayTime::create(0.11f), r.mark("b")}), 2)});
         },
         {"6 a", "13 b", "19 b", "19 end"}},
        {"spawn ends with its longest part",
         [](Recorder& r) {
             // The parts run side by side, so the events come in order of time: "b" at once
             // although it is listed last, then "a", and the end with the 0.5 s delay.
             return Spawn::create({DelayTime::create(0.5f),
                                   Sequence::create({DelayTime::create(0.1f), r.mark("a")}),
                                   r.mark("b")});
         },
         {"0 b", "5 a", "29 end"}},
        {"eased interval ends on time",
         [](Recorder&) {
             return EaseBounceOut::create(MoveBy::create(0.5f, {10, 0}));
         },
         {"29 end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigns to the same object, so the address held by the callbacks of this case is the one
        // the test reads.
        rec = Recorder();
        Node* n = addNode();
        n->runAction(c.make(rec));
        runToEnd(n);
        EXPECT_EQ(rec.events, c.events);
    }
}

// Over many rounds even a small loss at each restart would add up, so the position after 6000
// steps is compared with one computed directly.
TEST_F(ActionsTest, RepeatForeverKeepsExactPhase) {
    Node* n = addNode();
    int rounds = 0;
    auto* swing = Sequence::create({MoveBy::create(0.11f, {10, 0}), MoveBy::create(0.11f, {-10, 0}),
                                    CallFunc::create([&] { ++rounds; })});
    n->runAction(RepeatForever::create(swing));
    steps(6000);  // 100 s: 454.5 rounds of 0.22 s
    EXPECT_EQ(rounds, 454);
    // Uses the float values of 0.11 and 1/60, widened to double. The exact fraction 1/60 would
    // shift the expected position by about 0.0005 after 6000 steps, more than the tolerance below.
    double half = 0.11f, phase = std::fmod(6000 * double(1 / 60.0f), 2 * half);
    // The phase is about 0.12 s, just past the turning point at 0.11 s, so the node is on its way
    // back at about x = 9.09.
    double x = phase < half ? 10 * phase / half : 10 * (2 * half - phase) / half;
    EXPECT_NEAR(n->getPositionX(), x, 1e-4);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

// Actions with a given target are compared with EXPECT_EQ, so the last step has to set the target
// itself and not a sum that comes close to it.
TEST_F(ActionsTest, EndValuesAreExact) {
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*()> make;
        std::function<void(Node*)> check;
    };
    // From (3.3, 3.3), where 3.3 + (0.3 - 3.3) misses 0.3 by a rounding step.
    const Case cases[] = {
        {"MoveTo",
         [] {
             return MoveTo::create(0.3f, {0.3f, 0.7f});
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0.3f, 0.7f)); }},
        {"JumpTo",
         [] {
             return JumpTo::create(0.3f, {0.3f, 0.7f}, 40, 2);
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0.3f, 0.7f)); }},
        {"BezierTo",
         [] {
             return BezierTo::create(0.3f, {{0.3f, 0.7f}, {50, 90}, {-20, 4}});
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0.3f, 0.7f)); }},
        {"moves at once add up",
         [] {
             // Both moves change the position of one node in the same frames. Each must add its
             // own share; if one wrote start plus progress, the other's part would be lost.
             return Spawn::create({MoveBy::create(0.5f, {100, 0}), MoveBy::create(0.2f, {0, 50})});
         },
         [](Node* n) {
             EXPECT_FLOAT_EQ(n->getPositionX(), 103.3f);
             EXPECT_FLOAT_EQ(n->getPositionY(), 53.3f);
         }},
        {"ScaleTo and ScaleBy",
         [] {
             // The second action scales what the first one left: 2 and 3 times 0.5 give 1 and 1.5.
             return Sequence::create({ScaleTo::create(0.2f, 2, 3), ScaleBy::create(0.2f, 0.5f)});
         },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 1.0f);
             EXPECT_EQ(n->getScaleY(), 1.5f);
         }},
        {"RotateTo takes the short way",
         [] {
             // From 350 to 10 the difference is -340, which becomes +20, so the angle ends at 370
             // and is not wrapped. The correction is a single turn: in the next case 3600 becomes
             // 3240, which still spins nine times.
             return Sequence::create({RotateBy::create(0.1f, 350), RotateTo::create(0.2f, 10)});
         },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 370); }},
        {"RotateTo of many turns spins", [] { return RotateTo::create(0.2f, 3600); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 3240); }},
        {"FadeOut then FadeTo",
         [] {
             return Sequence::create({FadeOut::create(0.1f), FadeTo::create(0.2f, 128)});
         },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 128); }},
        {"TintTo then TintBy clamps",
         [] {
             // The sums are 10 - 30 = -20, 20 + 15 = 35 and 250 + 30 = 280, so the outer two
             // channels are held at 0 and 255.
             return Sequence::create(
                 {TintTo::create(0.1f, 10, 20, 250), TintBy::create(0.2f, -30, 15, 30)});
         },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(0, 35, 255)); }},
        {"Blink restores visibility", [] { return Blink::create(0.5f, 3); },
         [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"Hide, Toggle, Place",
         [] {
             return Sequence::create({Hide::create(), ToggleVisibility::create(), Hide::create(),
                                      Place::create({7, 8})});
         },
         [](Node* n) {
             EXPECT_FALSE(n->isVisible());
             EXPECT_EQ(n->getPosition(), Vec2(7, 8));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh node for each case, so no scale, colour or angle is carried over from the case
        // before.
        Node* n = addNode();
        n->setPosition(3.3f, 3.3f);
        n->runAction(c.make());
        runToEnd(n);
        c.check(n);
    }
}

// Two hops in one second take 30 steps each, so after 15 steps the node is at the top of the first
// one. By then a quarter of the 60 points across is done, which is 15.
TEST_F(ActionsTest, JumpPeaksAtItsHeightHalfwayThroughAHop) {
    Node* n = addNode();
    n->runAction(JumpBy::create(1, {60, 0}, 40, 2));
    steps(15);  // a quarter: the top of the first hop
    EXPECT_NEAR(n->getPositionX(), 15, 1e-4);
    EXPECT_NEAR(n->getPositionY(), 40, 1e-4);
}

// Runs each action and its reverse in one sequence and checks that the node is back where it
// began. Just the final state is compared, not the path.
TEST_F(ActionsTest, ReversePlaysBackToTheStart) {
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*()> make;
    };
    // The values leave room for the way back. TintBy, for example, takes white down to (155, 205,
    // 245), so no channel is clamped and adding the same amounts restores 255.
    const Case cases[] = {
        {"MoveBy",
         [] {
             return MoveBy::create(0.2f, {40, -10});
         }},
        {"JumpBy",
         [] {
             return JumpBy::create(0.2f, {40, -10}, 30, 3);
         }},
        {"BezierBy",
         [] {
             return BezierBy::create(0.2f, {{40, -10}, {5, 50}, {60, 20}});
         }},
        {"ScaleBy", [] { return ScaleBy::create(0.2f, 2, 4); }},
        {"RotateBy", [] { return RotateBy::create(0.2f, 75); }},
        {"TintBy", [] { return TintBy::create(0.2f, -100, -50, -10); }},
        {"FadeOut", [] { return FadeOut::create(0.2f); }},
        {"Sequence",
         [] {
             return Sequence::create({MoveBy::create(0.1f, {5, 0}), RotateBy::create(0.1f, 9)});
         }},
        {"Spawn of unequal parts",
         [] {
             return Spawn::create({MoveBy::create(0.3f, {30, 0}), ScaleBy::create(0.1f, 2)});
         }},
        {"Repeat",
         [] {
             return Repeat::create(MoveBy::create(0.1f, {0, 5}), 3);
         }},
        {"EaseSineIn",
         [] {
             return EaseSineIn::create(MoveBy::create(0.2f, {40, 0}));
         }},
        {"EaseIn",
         [] {
             return EaseIn::create(MoveBy::create(0.2f, {40, 0}), 3);
         }},
        {"EaseElasticOut", [] { return EaseElasticOut::create(RotateBy::create(0.2f, 90)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        n->setPosition(10, 20);
        FiniteTimeAction* a = c.make();
        // Taken before the action has run, so the reverse must follow from the action's own values
        // and not from a start position seen on a node.
        FiniteTimeAction* back = a->reverse();
        // A null reverse is a valid answer for some actions, as the end of this test shows, so it
        // is ruled out before it goes into a sequence.
        ASSERT_NE(back, nullptr);
        n->runAction(Sequence::create({a, back}));
        runToEnd(n);
        // Small tolerances, since adding and taking away float steps need not cancel exactly;
        // opacity and colour are whole numbers and must match.
        EXPECT_NEAR(n->getPositionX(), 10, 1e-3);
        EXPECT_NEAR(n->getPositionY(), 20, 1e-3);
        EXPECT_NEAR(n->getScaleX(), 1, 1e-5);
        EXPECT_NEAR(n->getScaleY(), 1, 1e-5);
        EXPECT_NEAR(n->getRotation(), 0, 1e-3);
        EXPECT_EQ(n->getOpacity(), 255);
        EXPECT_EQ(n->getColor(), Color3B::white());
    }
    // An action with an absolute target does not know where it will start, so it has no reverse,
    // and one such part leaves the whole sequence without one.
    EXPECT_EQ(MoveTo::create(1, {0, 0})->reverse(), nullptr);
    EXPECT_EQ(Sequence::create({MoveBy::create(1, {1, 0}), MoveTo::create(1, {0, 0})})->reverse(),
              nullptr);
}

TEST_F(ActionsTest, RemovedTargetStopsAndItsCallbacksNeverRun) {
    bool freed = false;
    Node* n = Probe::create(&freed);
    scene->addChild(n);
    n->runAction(Sequence::create({DelayTime::create(0.5f), rec.mark("late")}));
    n->runAction(
        RepeatForever::create(Sequence::create({DelayTime::create(0.1f), rec.mark("loop")})));
    // Three steps are less than the 6 that the loop needs, so nothing has fired yet when the node
    // goes.
    steps(3);
    n->removeFromParent();
    // More than both delays need, so a callback that had survived the removal would be noted by
    // now. The set flag shows that the running actions do not keep the node alive.
    steps(60);
    EXPECT_TRUE(freed);
    EXPECT_TRUE(rec.events.empty());
}

// Both callbacks are due in step 6, and the killer's action was started first. The victim's action
// must be dropped in the middle of that frame, even though its time has been reached.
TEST_F(ActionsTest, TargetRemovedBySiblingCallbackInTheSameFrameDoesNotFire) {
    Node* killer = addNode();
    bool freed = false;
    Node* victim = Probe::create(&freed);
    scene->addChild(victim);
    killer->runAction(Sequence::create(
        {DelayTime::create(0.1f), CallFunc::create([victim] { victim->removeFromParent(); })}));
    victim->runAction(Sequence::create({DelayTime::create(0.1f), rec.mark("victim")}));
    steps(10);
    EXPECT_TRUE(freed);
    EXPECT_TRUE(rec.events.empty());
}

// Covers callbacks that take away the node or the actions being stepped at that moment, at the top
// level and nested in a spawn or a repeat. The steps after them must not run.
TEST_F(ActionsTest, CallbacksMayRemoveOrStopTheirOwnTarget) {
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*(Recorder&)> make;
        std::vector<std::string> events;
        bool removed;
    };
    // Each call builds a new action, as one action object cannot be running in two places at once.
    auto removeIt = [] { return CallFuncN::create([](Node* n) { n->removeFromParent(); }); };
    auto stopAll = [] { return CallFuncN::create([](Node* n) { n->stopAllActions(); }); };
    const Case cases[] = {
        {"CallFuncN removes its target",
         [&](Recorder& r) {
             return Sequence::create({r.mark("a"), removeIt(), r.mark("b")});
         },
         {"0 a"},
         true},
        {"RemoveSelf",
         [](Recorder& r) {
             return Sequence::create({DelayTime::create(0.1f), RemoveSelf::create(), r.mark("b")});
         },
         {},
         true},
        {"removal inside a spawn",
         [&](Recorder& r) {
             // "b" is due in the same step as the removal, but the parts of a spawn after the
             // removing one must be skipped as well.
             return Spawn::create({removeIt(), r.mark("b"), DelayTime::create(1)});
         },
         {},
         true},
        {"removal inside a repeat",
         [&](Recorder& r) {
             // The removal in the first round has to end the other four rounds and also the outer
             // sequence, so "b" is not reached.
             return Sequence::create(
                 {r.mark("a"),
                  Repeat::create(Sequence::create({DelayTime::create(0.1f), removeIt()}), 5),
                  r.mark("b")});
         },
         {"0 a"},
         true},
        {"stops every action of its target",
         [&](Recorder& r) {
             // The action count drops to zero within step 6, so runToEnd() notes the end on frame
             // 5, and "b" is missing although no time separates it from the stop.
             return Sequence::create({DelayTime::create(0.1f), stopAll(), r.mark("b")});
         },
         {"5 end"},
         false},
        {"stops all and runs the next step, first stepped a frame later",
         [](Recorder& r) {
             // The new action starts while the old one is still being stepped. It must survive the
             // stop before it but wait for the next frame, hence "1 next"; "b" belongs to the
             // stopped sequence and is dropped.
             auto* next = CallFuncN::create([&r](Node* n) {
                 n->stopAllActions();
                 n->runAction(r.mark("next"));
             });
             return Sequence::create({next, r.mark("b")});
         },
         {"1 next", "1 end"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rec = Recorder();
        bool freed = false;
        Node* n = Probe::create(&freed);
        scene->addChild(n);
        n->runAction(c.make(rec));
        n->runAction(RepeatForever::create(RotateBy::create(1, 90)));  // stopped along with it
        if (c.removed) {
            // The node may be freed during these steps, so the loop of runToEnd(), which asks the
            // node for its action count, cannot be used here.
            steps(60);
        } else {
            runToEnd(n, 60);
            n->removeFromParent();  // `freed` ends with this iteration
        }
        EXPECT_TRUE(freed);
        EXPECT_EQ(rec.events, c.events);
    }
}

// Stops one action by its pointer from inside that action. The end falls on the same frame as "a",
// and "b" does not fire.
TEST_F(ActionsTest, CallbackThatStopsItsOwnSequenceEndsIt) {
    Node* n = addNode();
    // Declared first and captured by reference: the callback is built before the sequence exists
    // and reads the pointer when it runs.
    Sequence* seq = nullptr;
    seq = Sequence::create(
        {rec.mark("a"), CallFunc::create([&] { n->stopAction(seq); }), rec.mark("b")});
    n->runAction(seq);
    runToEnd(n, 10);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"0 a", "0 end"}));
}

// Three instant actions finish in a single step, and the later FlipY overrides the earlier one.
// The picture does not need to exist for this.
TEST_F(ActionsTest, FlipsApplyToSprites) {
    Sprite* s = Sprite::create("missing-for-test.png");
    scene->addChild(s);
    s->runAction(
        Sequence::create({FlipX::create(true), FlipY::create(true), FlipY::create(false)}));
    HeadlessRunner::step();
    EXPECT_TRUE(s->isFlipX());
    EXPECT_FALSE(s->isFlipY());
}

// An action keeps the state of one run, so starting it on a second node while it is running is
// refused with a log entry, and the first run goes on undisturbed.
TEST_F(ActionsTest, RunningActionIsNotRunTwice) {
    Node* a = addNode();
    Node* b = addNode();
    Action* move = MoveBy::create(0.5f, {30, 0});
    RefPtr<Action> keep(move);  // for the second run, after the manager let it go
    a->runAction(move);
    b->runAction(move);
    EXPECT_TRUE(logged("action already running"));
    runToEnd(a);
    EXPECT_EQ(a->getPosition(), Vec2(30, 0));
    // The refused start has left the second node without any movement.
    EXPECT_EQ(b->getPosition(), Vec2(0, 0));
    b->runAction(move);  // finished actions may run again
    runToEnd(b);
    EXPECT_EQ(b->getPosition(), Vec2(30, 0));
}
