// What the node tree hands to a backend while it is visited: one call per drawable thing.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

class Texture2D;

// How a drawn thing combines with the pixels below it: the source and destination factors of
// the usual blending equation.
struct BlendFunc {
    enum Factor { Zero, One, SrcAlpha, OneMinusSrcAlpha };
    Factor src = SrcAlpha, dst = OneMinusSrcAlpha;

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
    static BlendFunc alpha() { return {SrcAlpha, OneMinusSrcAlpha}; }
    static BlendFunc additive() { return {SrcAlpha, One}; }
    // The drawn pixels replace what was there, transparency included (cuts holes).
    static BlendFunc replace() { return {One, Zero}; }
};

// A textured quad: `rect` of the texture drawn over the node's local box (0,0)-(size).
struct QuadCommand {
    Texture2D* texture = nullptr;
    Rect rect;             // in texture pixels, top-left origin
    bool rotated = false;  // the rectangle is stored turned 90 degrees clockwise in the texture
    Size size;             // local size of the drawn quad
    Vec2 offset;           // local origin of the quad
    bool flipX = false, flipY = false;
    Color4B color;
    AffineTransform world;
    BlendFunc blend;
};

struct SolidCommand {
    std::vector<Vec2> points;  // convex polygon in local space, drawn filled
    Color4B color;
    AffineTransform world;
    BlendFunc blend;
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
    Size box;                    // local layout box; text is laid out inside it
    int hAlign = 1, vAlign = 1;  // 0 left/top, 1 centre, 2 right/bottom
    Color4B color;
    AffineTransform world;
};

// Every call does nothing here; backends override what they draw. Clips nest: each push narrows the
// drawable area to the stencil drawn between beginStencil and endStencil. Render targets nest
// as well; while one is open every command draws into it, in its own pixels (1 point = 1 pixel,
// y up from its bottom edge).
class Renderer {
public:
    virtual ~Renderer() = default;
    // False for a renderer that throws every command away (the director's own when no backend
    // is set): then only the nodes with a draw hook, and their ancestors, are visited.
    virtual bool drawsCommands() const { return true; }
    virtual void beginFrame() {}
    virtual void endFrame() {}
    virtual void drawQuad(const QuadCommand&) {}
    virtual void drawSolid(const SolidCommand&) {}
    virtual void drawLine(const LineCommand&) {}
    virtual void drawText(const TextCommand&) {}
    virtual void beginStencil(float alphaThreshold, bool inverted) {}
    virtual void endStencil() {}
    virtual void popClip() {}

    // Render targets: textures of their pixel size that commands draw into.
    virtual void clearTarget(Texture2D* target, const Color4B& color) {}
    virtual void beginTarget(Texture2D* target) {}
    virtual void endTarget() {}
    // Writes the target's pixels as PNG, or JPEG when the path ends in ".jpg" or ".jpeg".
    virtual bool saveTarget(Texture2D* target, const std::string& path) { return false; }
};

}  // namespace eng
