// Where the design space sits in a window: scaled to fit whole, centred, with bars on the
// sides that do not match its aspect ratio (the desktop form of the exact-fit policy).
#pragma once

#include "engine/base/Types.h"

namespace eng {

struct DesignViewport {
    // Pixels the design space may overflow the window by rather than leave thin bars.
    static constexpr float kMaxCrop = 1.5f;

    Size design, pixels;  // the design space and the drawable area in pixels
    float scale = 1;      // pixels per design point
    Vec2 origin;          // pixel position (top-left origin) of the design space's top-left corner

    static DesignViewport fit(const Size& pixels, const Size& design);
    // A pixel position (top-left origin) in design points (bottom-left origin, y up).
    Vec2 toDesign(const Vec2& pixel) const;
    Vec2 toPixel(const Vec2& designPoint) const;
    // A window position (top-left origin) in design points, for windows whose size in
    // points differs from their drawable pixels (high-density screens).
    Vec2 windowToDesign(const Vec2& windowPoint, const Size& windowSize) const;
    // The design space's rectangle in pixels (top-left origin).
    Rect pixelRect() const;
};

}  // namespace eng
