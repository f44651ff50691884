// Poison leaves (their waving loop, growth and death, the goal icon) and the rainbow covers:
// rainbow clouds of one and two layers, rainbow gems with and without their crystal shell,
// and the peach a gem yields.
#include <cmath>

#include "tools/artgen/Families.h"
#include "tools/artgen/Paint.h"
#include "tools/artgen/Sheet.h"

namespace art {

namespace {

// Paints the poison leaf, as animation sheets and an icon, and the rainbow covers and peach as
// single pictures. One leaf routine serves the sheets and the icon: the function given to
// drawSheet turns a frame's number or progress into the leaf's place, scale, tilt and alpha.
// Clouds and gems come in two versions chosen by `layers`, where 2 selects the richer look and any
// other value the plain one.
const Colour kLeaf = Colour::hex(0x7a3aa8);
const Colour kLeafLine = Colour::hex(0x24083a);

// A pointed leaf around (cx, cy) turned by `tilt` radians, with its veins and bubbles of
// poison; `scale` 1 fills a 70-point cell.
void leaf(cairo_t* cr, double cx, double cy, double scale, double tilt, double alpha) {
    // leafDeath draws sparkles in cell coordinates after this call, so the transform set below
    // must not outlive it.
    Saved keep(cr);
    // A point is scaled, then turned, then moved, the reverse of the order written, so the leaf
    // turns about its own middle. Line widths scale too, and `scale` must not be 0, which would
    // leave cairo a matrix it cannot invert.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, scale, scale);
    auto shape = [](cairo_t* x) {
        cairo_move_to(x, 0, -30);
        cairo_curve_to(x, 26, -16, 24, 16, 0, 30);
        cairo_curve_to(x, -24, 16, -26, -16, 0, -30);
        cairo_close_path(x);
    };
    softShadow(cr, shape, 0, 2, 3, Colour::hex(0, 0.45 * alpha));
    shape(cr);
    setRadial(cr, -6, -10, 2, 0, 0, 32,
              {{0, Colour::hex(0xc8f06a, alpha)},
               {0.45, kLeaf.lighter(0.1).alpha(alpha)},
               {1, kLeaf.darker(0.3).alpha(alpha)}});
    cairo_fill_preserve(cr);
    setColour(cr, kLeafLine.alpha(alpha));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    setColour(cr, Colour::hex(0xe8ffb0, 0.8 * alpha));
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, 0, -26);
    cairo_line_to(cr, 0, 26);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, 0, i * 10);
        cairo_line_to(cr, -12, i * 10 - 8);
        cairo_move_to(cr, 0, i * 10);
        cairo_line_to(cr, 12, i * 10 - 8);
    }
    cairo_stroke(cr);
    // The first entry names std::tuple and so fixes the element type; the others are converted to
    // it.
    for (auto [bx, by, br] : {std::tuple{-9.0, 12.0, 3.0}, {10.0, 4.0, 2.4}, {6.0, 18.0, 2.0}}) {
        circle(cr, bx, by, br);
        setColour(cr, Colour::hex(0xb8ff4a, 0.9 * alpha));
        cairo_fill(cr);
    }
}

void leafLoop(ArtWriter& out) {
    SheetLayout layout{74, 74, 6, 6};
    Canvas c(layout.width(), layout.height());
    drawSheet(c, layout, [](cairo_t* cr, int i, double) {
        // The six tilts make one full wave: 0, 0.104, 0.104, 0, -0.104, -0.104. A seventh would be
        // 0 again, so the last frame runs into the first without a jump.
        leaf(cr, 37, 37, 1.0, 0.12 * std::sin(i * M_PI / 3), 1);
    });
    out.write(c, "img/eff/duye_eff.png");
}

void leafGrowth(ArtWriter& out) {
    SheetLayout layout{70, 70, 5, 5};
    Canvas c(layout.width(), layout.height());
    drawSheet(c, layout, [](cairo_t* cr, int, double t) {
        // At t 0 the leaf has scale 0.3, a turn of 1.2 radians and alpha 0.6; at t 1 it is
        // upright, opaque and at 0.95, the icon's scale.
        leaf(cr, 35, 35, 0.3 + 0.65 * t, (1 - t) * 1.2, 0.6 + 0.4 * t);
    });
    out.write(c, "img/eff/duye_generate.png");
}

// The leaf withers in two frames.
void leafDeath(ArtWriter& out) {
    SheetLayout layout{70, 70, 2, 2};
    Canvas c(layout.width(), layout.height());
    drawSheet(c, layout, [](cairo_t* cr, int i, double) {
        // Frame 0 has scale 0.8 and alpha 0.7; frame 1 has 0.5 and 0.35 and lies 6 lower, while
        // the sparkle ring widens from 14 to 26. The formulas suit two frames: at i 2 the alpha
        // would be 0, and at 3 the scale negative.
        leaf(cr, 35, 38 + 6 * i, 0.8 - 0.3 * i, 0.5 + 0.5 * i, 0.7 - 0.35 * i);
        for (int k = 0; k < 5; ++k) {
            double a = k * 2 * M_PI / 5;
            sparkle(cr, 35 + (14 + 12 * i) * std::cos(a), 35 + (14 + 12 * i) * std::sin(a), 5,
                    Colour::hex(0xd0ff80, 0.9 - 0.4 * i));
        }
    });
    out.write(c, "img/eff/duye_dead.png");
}

void leafIcon(ArtWriter& out) {
    Canvas c(70, 70);
    leaf(c.cr(), 35, 35, 0.95, -0.3, 1);
    out.write(c, "img/mark/s_duye.png");
}

// Rainbow bands in an arc over the cell.
void rainbowArc(cairo_t* cr, double cx, double cy, double r, double width) {
    const uint32_t bands[] = {0xff4a4a, 0xffa030, 0xffe040, 0x50d050, 0x40a0ff, 0x9a5aff};
    cairo_set_line_width(cr, width);
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        // The step between bands equals the line width, so they touch: with r 32 and width 3.5 the
        // radii run from 32 and 28.5 down to 14.5. Angles from pi to 2 pi give the upper half, as
        // y grows downward.
        cairo_arc(cr, cx, cy, r - i * width, M_PI, 2 * M_PI);
        setColour(cr, Colour::hex(bands[i]));
        cairo_stroke(cr);
    }
}

// A rainbow cloud: a rainbow arc on a cloud; the two-layer one wears a second, golden rim.
void rainbowCloud(ArtWriter& out, int layers, const char* name) {
    Canvas c(70, 70);
    cairo_t* cr = c.cr();
    rainbowArc(cr, 35, 44, 32, 3.5);
    auto shape = [](cairo_t* x) { cloudPath(x, 4, 26, 62, 42); };
    softShadow(cr, shape, 0, 2, 3, Colour::hex(0, 0.4));
    shape(cr);
    // The rim is stroked first and the fill then covers its inner half, so 3.5 of 7 units show for
    // two layers and 2 of 4 for one.
    setColour(cr, layers == 2 ? Colour::hex(0xd89a10) : Colour::hex(0x8a6ab0));
    cairo_set_line_width(cr, layers == 2 ? 7 : 4);
    cairo_stroke(cr);
    shape(cr);
    setLinear(cr, 0, 26, 0, 68, {{0, Colour::hex(0xffffff)}, {1, Colour::hex(0xf0d8ff)}});
    cairo_fill(cr);
    out.write(c, name);
}

void gemShape(cairo_t* cr, double cx, double cy, double r) {
    polygon(cr, {{cx - r, cy - r * 0.35},
                 {cx - r * 0.55, cy - r * 0.85},
                 {cx + r * 0.55, cy - r * 0.85},
                 {cx + r, cy - r * 0.35},
                 {cx, cy + r}});
}

// A faceted rainbow gem; the two-layer gem sits in a pale crystal shell.
void rainbowGem(ArtWriter& out, int layers, const char* name) {
    Canvas c(70, 70);
    cairo_t* cr = c.cr();
    if (layers == 2) {
        roundedRect(cr, 5, 5, 60, 60, 14);
        setLinear(cr, 0, 5, 70, 65,
                  {{0, Colour::hex(0xeafcff, 0.85)}, {1, Colour::hex(0x9ad0f0, 0.7)}});
        cairo_fill_preserve(cr);
        setColour(cr, Colour::hex(0x3a7aa0));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    auto shape = [](cairo_t* x) { gemShape(x, 35, 36, 24); };
    softShadow(cr, shape, 0, 2, 3, Colour::hex(0, 0.45));
    shape(cr);
    setLinear(cr, 11, 10, 59, 60,
              {{0, Colour::hex(0xff6a8a)},
               {0.3, Colour::hex(0xffd24a)},
               {0.55, Colour::hex(0x5ae07a)},
               {0.8, Colour::hex(0x4aa0ff)},
               {1, Colour::hex(0xb06aff)}});
    cairo_fill_preserve(cr);
    setColour(cr, Colour::hex(0x2a1a4a));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    setColour(cr, Colour::hex(0xffffff, 0.6));
    cairo_set_line_width(cr, 1.2);
    // The facet lines are fixed numbers that fit gemShape at centre (35, 36) and radius 24: the
    // widest points lie at x 11 and 59, y 36 - 8.4 = 27.6, the top edge at y 15.6 and the tip at y
    // 60. If the shape changes, these must follow.
    cairo_move_to(cr, 11, 27.6);
    cairo_line_to(cr, 59, 27.6);
    cairo_move_to(cr, 25, 15.6);
    cairo_line_to(cr, 35, 60);
    cairo_line_to(cr, 45, 15.6);
    cairo_stroke(cr);
    sparkle(cr, 24, 22, 7, Colour::hex(0xffffff));
    out.write(c, name);
}

void peach(ArtWriter& out) {
    Canvas c(70, 70);
    cairo_t* cr = c.cr();
    auto shape = [](cairo_t* x) {
        cairo_move_to(x, 35, 18);
        // The next curve mirrors this one about x 35 (60 pairs with 10, 68 with 2), which keeps
        // the body symmetrical.
        cairo_curve_to(x, 60, 8, 68, 44, 35, 64);
        cairo_curve_to(x, 2, 44, 10, 8, 35, 18);
        cairo_close_path(x);
    };
    softShadow(cr, shape, 0, 2, 3, Colour::hex(0, 0.45));
    shape(cr);
    setRadial(
        cr, 26, 28, 2, 35, 40, 34,
        {{0, Colour::hex(0xfff0c8)}, {0.5, Colour::hex(0xffa070)}, {1, Colour::hex(0xe0405a)}});
    cairo_fill_preserve(cr);
    setColour(cr, Colour::hex(0x6a1020));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 35, 20);
    cairo_curve_to(cr, 30, 34, 32, 50, 35, 62);
    setColour(cr, Colour::hex(0xc03048, 0.7));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    ellipse(cr, 46, 12, 10, 5);
    fillShaded(cr, 7, 17, Colour::hex(0x5ac84a), Colour::hex(0x1a4a10), 1.5);
    gloss(cr, 25, 30, 7, 5, 0.6);
    out.write(c, "img/rainbow/peach.png");
}

}  // namespace

void drawLeavesAndRainbows(ArtWriter& out) {
    leafLoop(out);
    leafGrowth(out);
    leafDeath(out);
    leafIcon(out);
    rainbowCloud(out, 1, "img/rainbow/mark_rainbow_1.png");
    rainbowCloud(out, 2, "img/rainbow/mark_rainbow_2.png");
    rainbowGem(out, 1, "img/rainbow/mark_rainbow_gem_1.png");
    rainbowGem(out, 2, "img/rainbow/mark_rainbow_gem_2.png");
    peach(out);
}

}  // namespace art
