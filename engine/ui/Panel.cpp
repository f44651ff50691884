// Panel background and clipping.
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"

namespace eng::ui {

// Draws a background colour, then a background picture over it, and can confine itself and its
// children to its box. visit() sets up the clip around the base visit, which is where the drawing
// happens, so the background is clipped too.
Panel* Panel::create() {
    return createNode<Panel>();
}

bool Panel::init() {
    Widget::init();
    // Containers are placed by their lower-left corner, like the layouts that hold them.
    setAnchorPoint({0, 0});
    return true;
}

void Panel::visit(Renderer& r, const AffineTransform& parentWorld, uint8_t parentOpacity) {
    if (!needsVisit(r)) return;
    // A hidden or disabled panel sets no clip; this path returns before beginStencil(), so it must
    // not reach popClip() either.
    if (!clipping_ || !isVisible() || !isEnabled()) {
        Widget::visit(r, parentWorld, parentOpacity);
        return;
    }
    const Size& s = getContentSize();
    SolidCommand stencil;
    stencil.points = {{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}};
    // The base visit gets only the parent's transform, so the panel's own one is worked out here
    // to put the stencil over its box.
    stencil.world = nodeToParentTransform().concat(parentWorld);
    r.beginStencil(1, false);
    r.drawSolid(stencil);
    r.endStencil();
    Widget::visit(r, parentWorld, parentOpacity);
    r.popClip();
}

void Panel::draw(Renderer& r, const AffineTransform& world, uint8_t opacity) {
    const Size& s = getContentSize();
    if (backgroundColor_.a > 0) {
        SolidCommand cmd;
        cmd.points = {{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}};
        cmd.color = backgroundColor_;
        // The product is computed as int, so it cannot overflow a byte: alpha 128 at opacity 128
        // gives 16384 / 255 = 64.
        cmd.color.a = static_cast<uint8_t>(backgroundColor_.a * opacity / 255);
        cmd.world = world;
        r.drawSolid(cmd);
    }
    backgroundImage_.draw(r, world, s, Color4B(getColor(), opacity));
}

}  // namespace eng::ui
