// Letterboxed placement of the design space.
#include "engine/platform/sdl/DesignViewport.h"

#include <algorithm>

namespace eng {

DesignViewport DesignViewport::fit(const Size& pixels, const Size& design) {
    DesignViewport v;
    v.design = design;
    v.pixels = pixels;
    if (design.width <= 0 || design.height <= 0) return v;
    float sx = pixels.width / design.width, sy = pixels.height / design.height;
    v.scale = std::min(sx, sy);
    // Bars thinner than a pixel or so (405 x 720 against 640 x 1136) would only draw black
    // lines: then the design space fills the window, losing under a pixel at its edges.
    float overflow = std::max(design.width * std::max(sx, sy) - pixels.width,
                              design.height * std::max(sx, sy) - pixels.height);
    if (overflow <= kMaxCrop) v.scale = std::max(sx, sy);
    v.origin = Vec2((pixels.width - design.width * v.scale) / 2,
                    (pixels.height - design.height * v.scale) / 2);
    return v;
}

Vec2 DesignViewport::toDesign(const Vec2& pixel) const {
    if (scale <= 0) return {};
    return Vec2((pixel.x - origin.x) / scale, design.height - (pixel.y - origin.y) / scale);
}

Vec2 DesignViewport::toPixel(const Vec2& p) const {
    return Vec2(origin.x + p.x * scale, origin.y + (design.height - p.y) * scale);
}

Vec2 DesignViewport::windowToDesign(const Vec2& p, const Size& window) const {
    if (window.width <= 0 || window.height <= 0) return toDesign(p);
    return toDesign(Vec2(p.x * pixels.width / window.width, p.y * pixels.height / window.height));
}

Rect DesignViewport::pixelRect() const {
    return Rect(origin.x, origin.y, design.width * scale, design.height * scale);
}

}  // namespace eng
