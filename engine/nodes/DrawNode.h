// A node that draws filled shapes given in its own space: dots, thick segments and polygons.
#pragma once

#include <vector>

#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"

namespace eng {

class DrawNode : public Node {
public:
    // One convex filled shape, in the node's space.
    struct Shape {
        std::vector<Vec2> points;
        Color4B color;
    };

    static DrawNode* create() { return createNode<DrawNode>(); }

    void drawDot(const Vec2& center, float radius, const Color4B& color);
    // A line of width 2 * radius with round ends.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4B& color);
    // A convex polygon; a border of width 2 * borderWidth runs along its edges when
    // borderWidth is above 0.
    void drawPolygon(const std::vector<Vec2>& points, const Color4B& fill, float borderWidth,
                     const Color4B& border);
    void clear() { shapes_.clear(); }
    const std::vector<Shape>& getShapes() const { return shapes_; }

    // Replace-blending draws transparent shapes as holes into what lies below (render textures).
    const BlendFunc& getBlendFunc() const { return blend_; }
    void setBlendFunc(const BlendFunc& b) { blend_ = b; }

    void draw(Renderer& r, const AffineTransform& world, uint8_t opacity) override;

private:
    std::vector<Shape> shapes_;
    BlendFunc blend_;
};

}  // namespace eng
