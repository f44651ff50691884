// Easing curves: exact ends, the standard values, mirrored pairs, and eased actions that land on
// their start and end exactly.
#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/ActionEase.h"
#include "engine/actions/Move.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "tests/support/EngineFixture.h"

using namespace eng;
using namespace eng::easing;

namespace {
// Checks easing curves first as plain functions of time and then as actions moving a node. The
// table of curves feeds one loop that tests the ends, the mirror rule and how in-out is put
// together, with a flag to skip the last for curves built otherwise. Single values pin down the
// shapes, which those symmetries alone would leave open. The action tests run in a scene, where
// steps of 1/60 s drive the eased moves.
struct Curve {
    const char* name;
    std::function<float(float)> in, out, inOut;
    bool inOutJoinsInAndOut;  // the back in-out swings further than back in and out
};

const Curve kCurves[] = {
    {"sine", sineIn, sineOut, sineInOut, true},
    {"exponential", exponentialIn, exponentialOut, exponentialInOut, true},
    {"elastic", [](float t) { return elasticIn(t); }, [](float t) { return elasticOut(t); },
     [](float t) { return elasticInOut(t); }, true},
    {"elastic of period 0.45", [](float t) { return elasticIn(t, 0.45f); },
     [](float t) { return elasticOut(t, 0.45f); }, [](float t) { return elasticInOut(t, 0.45f); },
     true},
    {"back", backIn, backOut, backInOut, false},
    {"bounce", bounceIn, bounceOut, bounceInOut, true},
};
}  // namespace

TEST(EaseCurves, EndsAreExactAndOutMirrorsIn) {
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        // Pointers keep the list from copying the std::function objects.
        for (auto* f : {&c.in, &c.out, &c.inOut}) {
            // The ends are compared without tolerance, because an action takes its final position
            // from the curve's value at 1.
            EXPECT_EQ((*f)(0), 0.0f);
            EXPECT_EQ((*f)(1), 1.0f);
        }
        EXPECT_NEAR(c.inOut(0.5f), 0.5f, 1e-6);
        for (float t = 0.05f; t < 1; t += 0.1f) {
            // Out is in turned by half a turn about the middle: what in has left to go at 1 - t,
            // out has covered at t.
            EXPECT_NEAR(c.out(t), 1 - c.in(1 - t), 1e-5) << "t = " << t;
            if (!c.inOutJoinsInAndOut) continue;
            // In-out is the in curve over the first half and the out curve over the second.
            float half = t / 2;
            // The first half runs the in curve at double speed and half height, so in-out at 0.25
            // is in(0.5) / 2.
            EXPECT_NEAR(c.inOut(half), c.in(2 * half) / 2, 1e-5) << "t = " << t;
            EXPECT_NEAR(c.inOut(0.5f + half), 0.5f + c.out(2 * half) / 2, 1e-5) << "t = " << t;
        }
    }
}

TEST(EaseCurves, StandardValues) {
    struct Case {
        const char* name;
        float value, expected;
    };
    // The rate curves are powers of t: rateOut(0.25, 2) is the square root of 0.25, and
    // rateInOut(0.25, 3) is 0.5 cubed, halved. Its value at 0.75 mirrors that: 1 - 0.0625 =
    // 0.9375.
    const Case cases[] = {
        {"sineIn(0.5) = 1 - cos(pi/4)", sineIn(0.5f), 0.2928932f},
        {"exponentialIn(0.5) = 2^-5", exponentialIn(0.5f), 0.03125f},
        {"exponentialOut(0.1) = 1 - 2^-1", exponentialOut(0.1f), 0.5f},
        {"elasticIn(0.5)", elasticIn(0.5f), -0.015625f},
        {"elasticOut(0.1) swings past the end", elasticOut(0.1f), 1.25f},
        {"backIn dips about 10 percent below the start", backIn(0.42f), -0.1f},
        {"backOut(0.5)", backOut(0.5f), 1.0876975f},
        {"bounceOut(0.5)", bounceOut(0.5f), 0.765625f},
        {"bounceOut touches the end at 1/2.75", bounceOut(1 / 2.75f), 1.0f},
        {"rateIn(0.5, 2)", rateIn(0.5f, 2), 0.25f},
        {"rateOut(0.25, 2)", rateOut(0.25f, 2), 0.5f},
        {"rateInOut(0.25, 3)", rateInOut(0.25f, 3), 0.0625f},
        {"rateInOut(0.75, 3)", rateInOut(0.75f, 3), 0.9375f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-4) << c.name;
    // A rate below 1 bends the curves the other way, and the ends must still be exact.
    for (auto f : {rateIn, rateOut, rateInOut}) {
        EXPECT_EQ(f(0, 0.5f), 0.0f);
        EXPECT_EQ(f(1, 0.5f), 1.0f);
    }
}

class EaseActionTest : public EngineFixture {};

TEST_F(EaseActionTest, EveryEaseStartsAndLandsExactly) {
    using Make = std::function<ActionInterval*(ActionInterval*)>;
    // Lambdas bring the creates that take a further argument, such as the rate of EaseIn, to the
    // one-argument form of Make.
    const Make eases[] = {
        EaseSineIn::create,
        EaseSineOut::create,
        EaseSineInOut::create,
        EaseExponentialIn::create,
        EaseExponentialOut::create,
        EaseExponentialInOut::create,
        [](ActionInterval* a) { return EaseElasticIn::create(a); },
        [](ActionInterval* a) { return EaseElasticOut::create(a); },
        [](ActionInterval* a) { return EaseElasticInOut::create(a, 0.5f); },
        EaseBackIn::create,
        EaseBackOut::create,
        EaseBackInOut::create,
        EaseBounceIn::create,
        EaseBounceOut::create,
        EaseBounceInOut::create,
        [](ActionInterval* a) { return EaseIn::create(a, 2); },
        [](ActionInterval* a) { return EaseOut::create(a, 3); },
        [](ActionInterval* a) { return EaseInOut::create(a, 0.5f); },
    };
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    // These decimals have no exact binary form, so start + (end - start) may miss the end by a
    // rounding error. The exact comparisons below would show it.
    const Vec2 start(3.3f, 3.3f), end(0.3f, 0.7f);
    for (size_t i = 0; i < std::size(eases); ++i) {
        SCOPED_TRACE(i);
        Node* n = Node::create();
        n->setPosition(start);
        scene->addChild(n);
        ActionInterval* e = eases[i](MoveTo::create(0.5f, end));
        // Driven by hand first, since a running action would already have moved on by the time a
        // step is over. stop() then releases the target so that runAction can start the same
        // action afresh, from the unchanged start position.
        e->startWithTarget(n);
        e->update(0);
        EXPECT_EQ(n->getPosition(), start);
        e->stop();
        n->runAction(e);
        // 0.5 s is 30 steps: the action must still be running after 29 and be gone after the next.
        HeadlessRunner::frames(29);
        EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
        HeadlessRunner::step();
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(n->getPosition(), end);
    }
}

TEST_F(EaseActionTest, ReverseUsesTheMirroredCurve) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Node* n = Node::create();
    scene->addChild(n);
    // Backwards, a sine-in move from 0 to 100 is a sine-out move from 100 to 0.
    ActionInterval* back = EaseSineIn::create(MoveBy::create(1, {100, 0}))->reverse();
    ASSERT_NE(back, nullptr);
    // MoveBy is relative and its reverse moves by -100, so the node has to begin where the forward
    // move would have ended.
    n->setPosition(100, 0);
    n->runAction(back);
    HeadlessRunner::frames(15);
    // 15 steps are a quarter of the second: sineOut(0.25) is about 0.383, which puts x near 61.7.
    EXPECT_NEAR(n->getPositionX(), 100 - 100 * sineOut(0.25f), 1e-3);
}
