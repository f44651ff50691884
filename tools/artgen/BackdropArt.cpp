// The scene behind the board: an orchard under a summer sky.
#include <cmath>

#include "tools/artgen/Families.h"
#include "tools/artgen/FruitDesign.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

// Paints one 640 x 1136 picture from back to front on a single canvas, where each later shape
// covers what lies under it. The sky fills the canvas first, then three hills follow from the
// farthest to the nearest, with trees set on the first two before the next hill is drawn. Blades
// of grass come last. All positions are fixed numbers or are computed from a loop index, so the
// picture comes out the same each time.
constexpr int kWidth = 640, kHeight = 1136;

void sky(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    // The lower end of this gradient does not show: the first hill's top is never below y = 727,
    // and the hill fills everything under it.
    setLinear(
        cr, 0, 0, 0, 760,
        {{0, Colour::hex(0x3a9ae8)}, {0.6, Colour::hex(0x8fd0f8)}, {1, Colour::hex(0xd8f2ff)}});
    cairo_fill(cr);
    circle(cr, 500, 330, 220);
    // The glow fades to zero alpha exactly at the circle's radius of 220, so no rim shows against
    // the sky.
    setRadial(cr, 500, 330, 20, 500, 330, 220,
              {{0, Colour::hex(0xfffbe0, 0.9)},
               {0.25, Colour::hex(0xfff2b0, 0.45)},
               {1, Colour::hex(0xfff2b0, 0)}});
    cairo_fill(cr);
    const double clouds[][3] = {{40, 260, 170}, {360, 180, 130}, {260, 420, 110}, {470, 520, 150}};
    for (auto& k : clouds) {
        // The third number sets both sizes: 170 gives a height of 71.4.
        cloudPath(cr, k[0], k[1], k[2], k[2] * 0.42);
        setColour(cr, Colour::hex(0xffffff, 0.75));
        cairo_fill(cr);
    }
}

// A rolling hill whose top runs through y with the given waviness.
void hill(cairo_t* cr, double y, double wave, double phase, const Colour& colour) {
    // The outline starts in the bottom left corner, follows the top and closes along the bottom.
    // As 640 is a multiple of the step of 8, the last point falls exactly on the right edge; a
    // step that does not divide the width would slant the end.
    cairo_move_to(cr, 0, kHeight);
    for (int x = 0; x <= kWidth; x += 8) {
        // The second, quicker wave has half the height, so the top strays from y by at most 1.5
        // times wave: 27 for a wave of 18.
        double top =
            y + wave * std::sin(x / 130.0 + phase) + wave * 0.5 * std::sin(x / 57.0 + phase * 2);
        cairo_line_to(cr, x, top);
    }
    cairo_line_to(cr, kWidth, kHeight);
    cairo_close_path(cr);
    setLinear(cr, 0, y - wave, 0, y + 260, {{0, colour.lighter(0.2)}, {1, colour.darker(0.15)}});
    cairo_fill(cr);
}

void tree(cairo_t* cr, double x, double y, double size) {
    roundedRect(cr, x - size * 0.09, y - size * 0.1, size * 0.18, size * 0.6, size * 0.05);
    fillShaded(cr, y, y + size * 0.5, Colour::hex(0x8a5428), Colour::hex(0x4a2410), 2);
    const double puffs[][3] = {{0, -0.42, 0.34},
                               {-0.3, -0.18, 0.28},
                               {0.3, -0.2, 0.28},
                               {-0.12, -0.05, 0.26},
                               {0.14, -0.04, 0.26}};
    // Kept as a function because the shadow and the fill need the same outline.
    auto canopy = [&](cairo_t* c) {
        for (auto& p : puffs) circle(c, x + p[0] * size, y + p[1] * size, p[2] * size);
    };
    softShadow(cr, canopy, 0, 4, 5, Colour::hex(0x0a3a0a, 0.35));
    canopy(cr);
    setRadial(
        cr, x - size * 0.2, y - size * 0.5, size * 0.05, x, y - size * 0.2, size * 0.7,
        {{0, Colour::hex(0x8ad84a)}, {0.6, Colour::hex(0x3aa02a)}, {1, Colour::hex(0x1a6a1a)}});
    cairo_fill(cr);
    const double fruits[][2] = {
        {-0.25, -0.3}, {0.05, -0.5}, {0.28, -0.22}, {-0.05, -0.12}, {0.18, -0.42}};
    // The tree's place picks its fruit: 70 + 700 is even and gives 6, an odd sum gives 3.
    int colour = int(x + y) % 2 == 0 ? 6 : 3;
    for (auto& f : fruits) drawFruit(cr, colour, x + f[0] * size, y + f[1] * size, size * 0.22);
}

void meadow(cairo_t* cr) {
    hill(cr, 700, 18, 0.5, Colour::hex(0xa8e07a));
    tree(cr, 70, 700, 120);
    tree(cr, 580, 690, 110);
    tree(cr, 330, 720, 80);
    hill(cr, 800, 22, 2.1, Colour::hex(0x78c850));
    tree(cr, 170, 820, 150);
    tree(cr, 500, 840, 160);
    hill(cr, 920, 16, 4.0, Colour::hex(0x4aaa38));
    setColour(cr, Colour::hex(0x2a7a22, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 60; ++i) {
        // Steps of 97 and 61, wrapped, scatter the blades without random numbers: i = 7 gives x =
        // 679 - 640 = 39 and y = 950 + 87 = 1037. The y stays below 1120, inside the canvas.
        double x = (i * 97) % kWidth, y = 950 + (i * 61) % 170;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 3, y - 9);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 4, y - 8);
    }
    // One stroke paints all the blades, so crossing blades do not add up to a darker spot, as
    // separate half-clear strokes would.
    cairo_stroke(cr);
}

}  // namespace

void drawBackdrop(ArtWriter& out) {
    Canvas c(kWidth, kHeight);
    sky(c.cr());
    meadow(c.cr());
    out.write(c, "img/game_bg.png");
}

}  // namespace art
