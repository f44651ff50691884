// Pixel regions of clipping stencils: stencils made of upright rectangles become a few
// disjoint rectangles that can be copied whole; any other stencil is applied pixel by pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const PixelRect& o) const {
        return x == o.x && y == o.y && w == o.w && h == o.h;
    }
    PixelRect intersect(const PixelRect& o) const;
    PixelRect unite(const PixelRect& o) const;  // the bounding rectangle of both
};

// Disjoint rectangles covering the union of `rects`, within `bounds`; `inverted` gives the
// part of `bounds` that none of them covers.
std::vector<PixelRect> clipRegion(const std::vector<PixelRect>& rects, const PixelRect& bounds,
                                  bool inverted);

// Per pixel (ARGB): the clipped content where the mask lets it through, else the pixels that
// were there before. A mask pixel lets through when its alpha is above `alphaAbove` (flipped
// when inverted).
void applyMask(const uint32_t* mask, const uint32_t* content, uint32_t* below, size_t count,
               int alphaAbove, bool inverted);

}  // namespace eng
