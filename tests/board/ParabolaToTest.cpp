// The thrown flight: it ends where it was aimed, and halfway through (the easing's middle) it
// stands on the curve's middle, above the straight line by the lift of its control points.
#include <gtest/gtest.h>

#include <cmath>

#include "board/ParabolaTo.h"
#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"
#include "tests/support/EngineFixture.h"

using ParabolaToTest = EngineFixture;

TEST_F(ParabolaToTest, PassesItsCurvesMiddleAndEndsOnTheTarget) {
    const eng::Vec2 from(100, 200), to(300, 100);
    eng::RefPtr<eng::Node> node(eng::Node::create());
    node->setPosition(from);
    eng::RefPtr<eng::ActionInterval> flight(ParabolaTo::create(0.4f, from, to, 70, 80));
    flight->startWithTarget(node.get());
    flight->update(0.5f);
    const float lift = std::cos(80 * float(M_PI) / 180);
    const eng::Vec2 c1(150, 200 + 70 + lift * 150), c2(200, 200 + 70 + lift * 200);
    const eng::Vec2 middle = (from + to) * 0.125f + (c1 + c2) * 0.375f;
    EXPECT_NEAR(node->getPosition().x, middle.x, 0.01);
    EXPECT_NEAR(node->getPosition().y, middle.y, 0.01);
    flight->update(1);
    EXPECT_NEAR(node->getPosition().x, to.x, 0.01);
    EXPECT_NEAR(node->getPosition().y, to.y, 0.01);
}
