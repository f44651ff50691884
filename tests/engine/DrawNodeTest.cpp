// Draw node: the shapes it builds and what it hands the renderer.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nodes/DrawNode.h"
#include "engine/render/RecordingRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

// Builds shapes on a draw node and measures their outline points against the geometry asked for.
// Most checks read getShapes directly; the last visits the node with a recording renderer and
// looks at the colour and blend that arrive. No scene has to run for either.
class DrawNodeTest : public EngineFixture {};

namespace {
// Distance of p from the segment a-b.
float distanceToSegment(const Vec2& p, const Vec2& a, const Vec2& b) {
    Vec2 ab = b - a, ap = p - a;
    // Clamping t to 0..1 measures points beyond an end from that end, which is what makes round
    // caps pass. The ends a and b must differ, or this divides by zero.
    float t = std::fmax(0, std::fmin(1, (ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y)));
    return p.distance(a + ab * t);
}
}  // namespace

TEST_F(DrawNodeTest, DotsAndSegmentsAreRoundShapesOfTheirRadius) {
    DrawNode* d = DrawNode::create();
    d->drawDot({5, 5}, 3, Color4B(1, 2, 3, 4));
    d->drawSegment({0, 0}, {20, 10}, 2, Color4B(5, 6, 7, 8));
    ASSERT_EQ(d->getShapes().size(), 2u);
    for (const Vec2& p : d->getShapes()[0].points) EXPECT_NEAR(p.distance({5, 5}), 3, 1e-4);
    for (const Vec2& p : d->getShapes()[1].points) {
        EXPECT_NEAR(distanceToSegment(p, {0, 0}, {20, 10}), 2, 1e-4);
    }
    d->clear();
    EXPECT_TRUE(d->getShapes().empty());
}

TEST_F(DrawNodeTest, PolygonBorderRunsAlongEveryEdge) {
    DrawNode* d = DrawNode::create();
    std::vector<Vec2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    d->drawPolygon(square, Color4B(0, 0, 0, 0), 1, Color4B(255, 0, 0, 255));
    // The fill counts as a shape even at alpha 0.
    ASSERT_EQ(d->getShapes().size(), 5u);  // the fill, then one band per edge
    EXPECT_EQ(d->getShapes()[0].points.size(), 4u);
    for (size_t i = 1; i < 5; ++i) {
        for (const Vec2& p : d->getShapes()[i].points) {
            // Band i runs from corner i - 1 to corner i; for i = 4 the remainder gives corner 0
            // and closes the outline.
            EXPECT_NEAR(distanceToSegment(p, square[i - 1], square[i % 4]), 1, 1e-4);
        }
    }
}

TEST_F(DrawNodeTest, DrawingScalesAlphaByOpacityAndKeepsTheBlend) {
    DrawNode* d = DrawNode::create();
    d->drawPolygon({{0, 0}, {640, 0}, {640, 1136}, {0, 1136}}, Color4B(0, 0, 0, 200), 0, {});
    d->setBlendFunc(BlendFunc::replace());
    d->setOpacity(128);
    RecordingRenderer rec;
    d->visit(rec, AffineTransform::identity(), 255);
    ASSERT_EQ(rec.solids().size(), 1u);
    // Integer division cuts 25600 / 255 down to 100.
    EXPECT_EQ(rec.solids()[0].color.a, 200 * 128 / 255);
    EXPECT_EQ(rec.solids()[0].blend, BlendFunc::replace());
}
