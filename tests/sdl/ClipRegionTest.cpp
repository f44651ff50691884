// Clip regions: the disjoint rectangles of a stencil cover exactly the stencil's pixels.
#include <gtest/gtest.h>

#include <random>

#include "engine/platform/sdl/ClipRegion.h"

using namespace eng;

// Compares clipRegion with a plain pixel-by-pixel answer on random stencils, both as given and
// inverted, and checks applyMask on three hand-picked pixels. Each returned rectangle is painted
// into a grid of counters, which must then hold 1 where content may show and 0 elsewhere. Counting
// instead of marking is what exposes overlaps, since a pixel covered twice reads 2.
TEST(ClipRegionTest, RectanglesCoverTheStencilOnceAndNothingElse) {
    // A fixed seed gives the same stencils on each run, so the round named in a failure can be
    // repeated.
    std::mt19937 rng(3);
    const PixelRect bounds{5, 5, 60, 50};
    for (int round = 0; round < 50; ++round) {
        // May be empty: then the plain region covers nothing and the inverted one all of the
        // bounds.
        std::vector<PixelRect> stencil(rng() % 12);
        for (PixelRect& r : stencil) {
            // Sizes can be 0, and rectangles can reach past the bounds and even past the 70 x 70
            // grid, so clipping is exercised too.
            r = {int(rng() % 70), int(rng() % 70), int(rng() % 30), int(rng() % 30)};
        }
        for (bool inverted : {false, true}) {
            std::vector<int> cover(70 * 70, 0);
            for (const PixelRect& r : clipRegion(stencil, bounds, inverted)) {
                for (int y = r.y; y < r.y + r.h; ++y) {
                    for (int x = r.x; x < r.x + r.w; ++x) ++cover[y * 70 + x];
                }
            }
            for (int y = 0; y < 70; ++y) {
                for (int x = 0; x < 70; ++x) {
                    bool in = false;
                    for (const PixelRect& r : stencil) {
                        in = in || (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h);
                    }
                    bool inBounds = x >= 5 && x < 65 && y >= 5 && y < 55;
                    int expected = inBounds && in != inverted ? 1 : 0;
                    ASSERT_EQ(cover[y * 70 + x], expected)
                        << "round " << round << " inverted " << inverted << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(ClipRegionTest, MaskKeepsContentWhereItsAlphaIsAboveTheThreshold) {
    const uint32_t mask[] = {0x00000000, 0x80FFFFFF, 0xFFFFFFFF};
    const uint32_t content[] = {1, 2, 3};
    uint32_t below[] = {7, 8, 9};
    // The comparison is strict: an alpha of exactly 0x80 keeps what lies below, and only 0xFF lets
    // the content through.
    applyMask(mask, content, below, 3, 0x80, false);
    EXPECT_EQ(std::vector<uint32_t>(below, below + 3), (std::vector<uint32_t>{7, 8, 3}));
    uint32_t belowInverted[] = {7, 8, 9};
    // Inverted with threshold 0, content goes only where the alpha is 0, which is the first pixel.
    applyMask(mask, content, belowInverted, 3, 0, true);
    EXPECT_EQ(std::vector<uint32_t>(belowInverted, belowInverted + 3),
              (std::vector<uint32_t>{1, 8, 9}));
}
