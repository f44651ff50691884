// Clip regions: a sweep over vertical slabs, and the per-pixel mask.
#include "engine/platform/sdl/ClipRegion.h"

#include <algorithm>
#include <utility>

namespace eng {

// Reduces a stencil of upright rectangles to disjoint pixel rectangles, and blends in any other
// stencil by mask. `clipRegion` cuts the bounds into vertical slabs at the rectangles' left and
// right edges, takes the covered spans of each slab, or the gaps between them when inverted, and
// joins neighbouring slabs that match. Coordinates are half-open: the right and bottom ends lie
// outside.
PixelRect PixelRect::intersect(const PixelRect& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return x1 > x0 && y1 > y0 ? PixelRect{x0, y0, x1 - x0, y1 - y0} : PixelRect{};
}

PixelRect PixelRect::unite(const PixelRect& o) const {
    // An empty rectangle adds nothing, so a union can start from a default one without being
    // stretched to the origin.
    if (empty()) return o;
    if (o.empty()) return *this;
    int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {
using Spans = std::vector<std::pair<int, int>>;  // [from, to) along y

// The merged y-spans of the rectangles that cover the slab [x0, x1).
Spans coveredSpans(const std::vector<PixelRect>& rects, int x0, int x1) {
    Spans spans;
    for (const PixelRect& r : rects) {
        // Slabs are cut at the edges of these same rectangles, so one that does not span a slab
        // completely misses it.
        if (r.x <= x0 && r.x + r.w >= x1) spans.emplace_back(r.y, r.y + r.h);
    }
    std::sort(spans.begin(), spans.end());
    Spans merged;
    for (auto& s : spans) {
        // Spans that merely touch are joined too: [0, 5) and [5, 9) become [0, 9).
        if (!merged.empty() && s.first <= merged.back().second) {
            merged.back().second = std::max(merged.back().second, s.second);
        } else {
            merged.push_back(s);
        }
    }
    return merged;
}

// Needs sorted spans, as `coveredSpans` returns them: [2, 4) within 0 to 10 leaves [0, 2) and [4,
// 10).
Spans complement(const Spans& spans, int from, int to) {
    Spans gaps;
    int y = from;
    for (auto& s : spans) {
        if (s.first > y) gaps.emplace_back(y, s.first);
        y = std::max(y, s.second);
    }
    if (y < to) gaps.emplace_back(y, to);
    return gaps;
}
}  // namespace

std::vector<PixelRect> clipRegion(const std::vector<PixelRect>& input, const PixelRect& bounds,
                                  bool inverted) {
    std::vector<PixelRect> rects;
    // The edges of the bounds are always cuts, so an inverted region also covers the parts beside
    // the rectangles, or the whole bounds if there are none.
    std::vector<int> xs = {bounds.x, bounds.x + bounds.w};
    for (const PixelRect& r : input) {
        PixelRect c = r.intersect(bounds);
        if (c.empty()) continue;
        rects.push_back(c);
        xs.push_back(c.x);
        xs.push_back(c.x + c.w);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<PixelRect> out;
    Spans previous;
    size_t previousFrom = 0;  // the rectangles of the previous slab, widened while it repeats
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        int x0 = xs[i], x1 = xs[i + 1];
        Spans spans = coveredSpans(rects, x0, x1);
        if (inverted) spans = complement(spans, bounds.y, bounds.y + bounds.h);
        if (i > 0 && spans == previous && out.size() - previousFrom == spans.size()) {
            // Slabs 0 to 10 and 10 to 15 with equal spans give one rectangle 15 wide per span
            // instead of two.
            for (size_t k = previousFrom; k < out.size(); ++k) out[k].w += x1 - x0;
            continue;
        }
        previousFrom = out.size();
        for (auto& s : spans) out.push_back({x0, s.first, x1 - x0, s.second - s.first});
        previous = std::move(spans);
    }
    return out;
}

void applyMask(const uint32_t* mask, const uint32_t* content, uint32_t* below, size_t count,
               int alphaAbove, bool inverted) {
    for (size_t i = 0; i < count; ++i) {
        bool inside = static_cast<int>(mask[i] >> 24) > alphaAbove;
        if (inside != inverted) below[i] = content[i];
    }
}

}  // namespace eng
