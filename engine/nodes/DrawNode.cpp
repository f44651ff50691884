// Draw node: shapes become convex polygons when they are added, so drawing is one pass.
#include "engine/nodes/DrawNode.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr float kPi = 3.14159265358979f;

// Enough corners that a round end looks round at its size, without flooding small dots.
int arcSteps(float radius) {
    return std::clamp(static_cast<int>(radius), 8, 48);
}

// Half a circle around `center`, from angle `from` turning by pi.
void appendArc(std::vector<Vec2>& out, const Vec2& center, float radius, float from) {
    int steps = arcSteps(radius);
    for (int i = 0; i <= steps; ++i) {
        float a = from + kPi * i / steps;
        out.emplace_back(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
    }
}
}  // namespace

void DrawNode::drawDot(const Vec2& center, float radius, const Color4B& color) {
    Shape s{{}, color};
    appendArc(s.points, center, radius, 0);
    s.points.pop_back();
    appendArc(s.points, center, radius, kPi);
    s.points.pop_back();
    shapes_.push_back(std::move(s));
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4B& color) {
    Vec2 d = to - from;
    if (d.length() == 0) {
        drawDot(from, radius, color);
        return;
    }
    // The capsule's outline: round end at `to`, then round end at `from`, counter-clockwise.
    float angle = std::atan2(d.y, d.x);
    Shape s{{}, color};
    appendArc(s.points, to, radius, angle - kPi / 2);
    appendArc(s.points, from, radius, angle + kPi / 2);
    shapes_.push_back(std::move(s));
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4B& fill, float borderWidth,
                           const Color4B& border) {
    if (points.size() < 3) return;
    shapes_.push_back({points, fill});
    if (borderWidth <= 0) return;
    for (size_t i = 0; i < points.size(); ++i) {
        drawSegment(points[i], points[(i + 1) % points.size()], borderWidth, border);
    }
}

void DrawNode::draw(Renderer& r, const AffineTransform& world, uint8_t opacity) {
    for (const Shape& s : shapes_) {
        SolidCommand cmd;
        cmd.points = s.points;
        cmd.color = s.color;
        cmd.color.a = static_cast<uint8_t>(s.color.a * opacity / 255);
        cmd.world = world;
        cmd.blend = blend_;
        r.drawSolid(cmd);
    }
}

}  // namespace eng
