// What the node tree hands to a backend while it is visited: one call per drawable thing.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

class Texture2D;

// A textured quad: `rect` of the texture drawn over the node's local box (0,0)-(size).
struct QuadCommand {
    Texture2D* texture = nullptr;
    Rect rect;  // in texture pixels, top-left origin
    bool rotated = false;
    Size size;  // local size of the drawn quad
    Vec2 offset;  // local origin of the quad
    bool flipX = false, flipY = false;
    Color4B color;
    AffineTransform world;
};

struct SolidCommand {
    std::vector<Vec2> points;  // polygon in local space, drawn filled
    Color4B color;
    AffineTransform world;
};

struct LineCommand {
    Vec2 from, to;
    float width = 1;
    Color4B color;
    AffineTransform world;
};

struct TextCommand {
    std::string text, font;
    float fontSize = 20;
    Size box;  // local layout box; text is laid out inside it
    int hAlign = 1, vAlign = 1;  // 0 left/top, 1 centre, 2 right/bottom
    Color4B color;
    AffineTransform world;
};

// The headless backend uses this base, which draws nothing. Clips nest: each push narrows the
// drawable area to the stencil drawn between beginStencil and endStencil.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame() {}
    virtual void endFrame() {}
    virtual void drawQuad(const QuadCommand&) {}
    virtual void drawSolid(const SolidCommand&) {}
    virtual void drawLine(const LineCommand&) {}
    virtual void drawText(const TextCommand&) {}
    virtual void beginStencil(float alphaThreshold, bool inverted) {}
    virtual void endStencil() {}
    virtual void popClip() {}
};

}  // namespace eng
