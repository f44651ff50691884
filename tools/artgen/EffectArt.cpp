// Special-fruit effects: the star fruit and its rays, stripe arrows, the selection cursor,
// stripe beams and the bomb's explosion.
#include <cmath>

#include "tools/artgen/Families.h"
#include "tools/artgen/Paint.h"
#include "tools/artgen/Sheet.h"

namespace art {

namespace {

// Paints effect pictures with cairo, some as single images and some as sheets of frames. For a
// sheet, a SheetLayout gives the canvas its size and drawSheet runs a lambda that draws in cell
// coordinates from a progress value t; motion, growth and fading are computed from t alone, with
// nothing carried from frame to frame. Within a picture the order of painting matters, since later
// layers cover earlier ones and wide dark strokes become rims under narrower bright ones.
// drawSpecialEffects produces the whole set, and its calls do not depend on one another.
const Colour kGold = Colour::hex(0xffd23c);
const Colour kWhite = Colour::hex(0xffffff);

// The star fruit: a rainbow orb with a white star, its colours turning from frame to frame.
void starFruit(ArtWriter& out) {
    SheetLayout layout{70, 70, 6, 6};
    Canvas c(layout.width(), layout.height());
    drawSheet(c, layout, [](cairo_t* cr, int, double t) {
        softShadow(
            cr, [](cairo_t* x) { circle(x, 35, 35, 30); }, 0, 2, 3, Colour::hex(0, 0.5));
        const int segments = 12;
        for (int i = 0; i < segments; ++i) {
            // Adding t turns the wheel by up to one segment, 30 degrees, while segment i keeps its
            // hue; at t = 0.5 segment 0 starts at 15 degrees. The extra 0.02 radians makes
            // neighbours overlap, hiding the thin seams that antialiased edges would leave.
            double a0 = 2 * M_PI * (i + t) / segments, a1 = a0 + 2 * M_PI / segments + 0.02;
            // Starting at the centre makes cairo_arc join it to the arc's start with a line, so
            // closing the path gives a wedge, not a slice cut off by a chord.
            cairo_move_to(cr, 35, 35);
            cairo_arc(cr, 35, 35, 30, a0, a1);
            cairo_close_path(cr);
            setColour(cr, hue(i * 360.0 / segments, 0.6));
            cairo_fill(cr);
        }
        circle(cr, 35, 35, 30);
        // A mostly translucent layer over the wedges, light at the upper left and dark at the
        // edge, makes the flat wheel look round without hiding its colours.
        setRadial(
            cr, 27, 25, 2, 35, 35, 31,
            {{0, kWhite.alpha(0.7)}, {0.55, kWhite.alpha(0.1)}, {1, Colour::hex(0x1a0a3a, 0.45)}});
        cairo_fill_preserve(cr);
        setColour(cr, Colour::hex(0x3a1a5a));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // With no offset and a gold colour the shadow works as a glow around the star. Its path
        // repeats the numbers of the star drawn next, so both must be changed together.
        softShadow(
            cr, [](cairo_t* x) { starPath(x, 35, 36, 5, 19, 8.5); }, 0, 0, 3, kGold.alpha(0.9));
        starPath(cr, 35, 36, 5, 19, 8.5);
        setLinear(cr, 0, 17, 0, 55, {{0, kWhite}, {1, Colour::hex(0xfff0b0)}});
        cairo_fill_preserve(cr);
        setColour(cr, Colour::hex(0xd08a10));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        gloss(cr, 26, 20, 11, 6, 0.7);
        // The two sparkles start on opposite sides, at (61, 35) and (13, 35). The second circles
        // half again as fast on a smaller radius, so they do not stay opposite.
        double a = t * 2 * M_PI;
        sparkle(cr, 35 + 26 * std::cos(a), 35 + 26 * std::sin(a), 7, kWhite);
        sparkle(cr, 35 - 22 * std::cos(a * 1.5), 35 - 22 * std::sin(a * 1.5), 5, kGold);
    });
    out.write(c, "img/eff/star_eff.png");
}

// Turning behind the star fruit: soft golden rays.
void starRays(ArtWriter& out) {
    Canvas c(110, 110);
    cairo_t* cr = c.cr();
    const int rays = 12;
    for (int i = 0; i < rays; ++i) {
        // w is half a ray's width: 8.25 degrees, so a ray covers 16.5 of its 30 degree share and
        // leaves a gap of 13.5.
        double a = 2 * M_PI * i / rays, w = M_PI / rays * 0.55;
        cairo_move_to(cr, 55, 55);
        cairo_arc(cr, 55, 55, 54, a - w, a + w);
        cairo_close_path(cr);
    }
    // The wedges were collected as one path, so a single fill paints them with one shared
    // gradient. It is fully transparent at 55, just past their radius of 54, which keeps the ends
    // soft.
    setRadial(cr, 55, 55, 10, 55, 55, 55,
              {{0, Colour::hex(0xfff6c8, 0.95)}, {0.5, kGold.alpha(0.55)}, {1, kGold.alpha(0)}});
    cairo_fill(cr);
    circle(cr, 55, 55, 34);
    setRadial(cr, 55, 55, 0, 55, 55, 34, {{0, kWhite.alpha(0.6)}, {1, kWhite.alpha(0)}});
    cairo_fill(cr);
    out.write(c, "img/eff/star_eff_bg.png");
}

// Arrows over a striped fruit: two chevrons pointing along the stripe, moving outwards.
void stripeArrows(ArtWriter& out, bool horizontal) {
    SheetLayout layout{70, 70, 4, 4};
    Canvas c(layout.width(), layout.height());
    drawSheet(c, layout, [horizontal](cairo_t* cr, int, double t) {
        if (!horizontal) {
            // Turns the horizontal drawing a quarter about the cell's centre. Cairo applies the
            // last transform to points first: (61, 35) becomes (26, 0), then (0, 26), and lands on
            // (35, 61).
            cairo_translate(cr, 35, 35);
            cairo_rotate(cr, M_PI / 2);
            cairo_translate(cr, -35, -35);
        }
        // At t = 0.5 the shift is 3 and the opacity 0.775, with the tips at 64 and 6. Multiplying
        // by side moves the two chevrons apart symmetrically.
        double shift = t * 6, alpha = 1 - 0.45 * t;
        for (int side = -1; side <= 1; side += 2) {
            auto chevron = [side, shift](cairo_t* x) {
                double tip = 35 + side * (26 + shift), back = 35 + side * (17 + shift);
                cairo_move_to(x, back, 24);
                cairo_line_to(x, tip, 35);
                cairo_line_to(x, back, 46);
                cairo_set_line_cap(x, CAIRO_LINE_CAP_ROUND);
                cairo_set_line_join(x, CAIRO_LINE_JOIN_ROUND);
                cairo_set_line_width(x, 8);
                // A chevron is an open line with no area of its own to fill, so the callable
                // strokes it, and keeps the path for the two strokes that follow outside.
                cairo_stroke_preserve(x);
            };
            softShadow(cr, chevron, 0, 0, 2, kGold.alpha(alpha));
            chevron(cr);
            setColour(cr, Colour::hex(0xb06a00, alpha));
            cairo_stroke_preserve(cr);
            setColour(cr, kWhite.alpha(alpha));
            // The white line is 4.5 wide over the brown one of 8, which leaves a rim of 1.75 on
            // each side.
            cairo_set_line_width(cr, 4.5);
            cairo_stroke(cr);
        }
    });
    out.write(c, horizontal ? "img/eff/h_effect.png" : "img/eff/s_effect.png");
}

// The selection cursor: four golden corner brackets around the cell.
void cursor(ArtWriter& out) {
    Canvas c(80, 80);
    cairo_t* cr = c.cr();
    auto brackets = [](cairo_t* x) {
        for (int i = 0; i < 4; ++i) {
            // Restoring undoes the rotation but not the path, which cairo keeps outside the saved
            // state. Points are transformed as they are added, so the four corners gather in one
            // path; the first runs from (5, 24) around the corner to (24, 5).
            cairo_save(x);
            cairo_translate(x, 40, 40);
            cairo_rotate(x, i * M_PI / 2);
            cairo_move_to(x, -35, -16);
            cairo_line_to(x, -35, -29);
            cairo_arc(x, -29, -29, 6, M_PI, 1.5 * M_PI);
            cairo_line_to(x, -16, -35);
            cairo_restore(x);
        }
        cairo_set_line_width(x, 5);
        cairo_set_line_cap(x, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(x);
    };
    softShadow(cr, brackets, 0, 0, 3, kGold.alpha(0.9));
    brackets(cr);
    setColour(cr, Colour::hex(0x8a4a00));
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    // The gradient spans the whole canvas, not one bracket, so the upper corners are pale and the
    // lower ones orange. The width of 4 over 7 leaves a 1.5 rim.
    setLinear(cr, 0, 0, 0, 80,
              {{0, Colour::hex(0xfffbe0)}, {0.5, kGold}, {1, Colour::hex(0xffa820)}});
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    out.write(c, "img/eff/selected.png");
}

// A stripe's beam: a white-hot core in a cyan glow, fading towards both ends.
void beam(ArtWriter& out, bool vertical) {
    const int length = 220, thick = 64;
    Canvas c(vertical ? thick : length, vertical ? length : thick);
    cairo_t* cr = c.cr();
    if (vertical) {
        // The quarter turn sends (x, y) to (-y, x), which lies left of the canvas; moving by the
        // thickness first brings it to (64 - y, x), so the beam fills the tall canvas.
        cairo_translate(cr, thick, 0);
        cairo_rotate(cr, M_PI / 2);
    }
    // The glow across the beam and the fade along it are two separate gradients. Painting the glow
    // into a group first lets the mask below scale the finished layer's opacity.
    cairo_push_group(cr);
    cairo_rectangle(cr, 0, 0, length, thick);
    setLinear(cr, 0, 0, 0, thick,
              {{0, Colour::hex(0x40c8ff, 0)},
               {0.3, Colour::hex(0x40c8ff, 0.55)},
               {0.44, Colour::hex(0xbff0ff, 0.95)},
               {0.5, kWhite},
               {0.56, Colour::hex(0xbff0ff, 0.95)},
               {0.7, Colour::hex(0x40c8ff, 0.55)},
               {1, Colour::hex(0x40c8ff, 0)}});
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    // Only the alpha of these stops counts in a mask. Over the length of 220 the beam is at full
    // strength from 44 to 176 and falls to nothing at both ends.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, length, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0.2, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 0.8, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_mask(cr, fade);
    // The pattern was created here and its reference belongs to this function; the mask has
    // already been painted, so it can be released.
    cairo_pattern_destroy(fade);
    out.write(c, vertical ? "img/eff/crossv.png" : "img/eff/crossh.png");
}

// The bomb's blast, 8 frames two to a row: a fireball, a shock ring, rays and then smoke.
void bombBlast(ArtWriter& out) {
    SheetLayout layout{128, 128, 8, 2};
    Canvas c(layout.width(), layout.height());
    drawSheet(c, layout, [](cairo_t* cr, int, double t) {
        const double m = 64;
        double fade = 1 - t;
        // Smoke puffs, growing as the fire dies.
        for (int i = 0; i < 7; ++i) {
            // Puffs drift out and swell together: at t = 0.5 they are 33 from the centre with
            // radius 17. Their opacity follows a half sine, so they are absent at the start and
            // thickest midway. Being painted first, they stay behind the fire.
            double a = i * 2 * M_PI / 7 + 0.4, d = 18 + 30 * t, r = 10 + 14 * t;
            double x = m + d * std::cos(a), y = m + d * std::sin(a);
            circle(cr, x, y, r);
            setRadial(cr, x, y, 0, x, y, r,
                      {{0, Colour::hex(0x9a8a80, 0.55 * std::sin(t * M_PI))},
                       {1, Colour::hex(0x6a5a55, 0)}});
            cairo_fill(cr);
        }
        // Rays.
        const int rays = 10;
        for (int i = 0; i < rays; ++i) {
            // The square root makes the rays shoot out early and then slow down: 24 at t = 0,
            // already 42 at 0.25, and 60 at 1. A ray is a triangle whose base lies at radius 8;
            // neighbouring bases overlap and close up the centre.
            double a = i * 2 * M_PI / rays, len = 24 + 36 * std::sqrt(t), w = 0.12;
            cairo_move_to(cr, m + 8 * std::cos(a - w * 3), m + 8 * std::sin(a - w * 3));
            cairo_line_to(cr, m + len * std::cos(a), m + len * std::sin(a));
            cairo_line_to(cr, m + 8 * std::cos(a + w * 3), m + 8 * std::sin(a + w * 3));
            cairo_close_path(cr);
        }
        setRadial(cr, m, m, 4, m, m, 62,
                  {{0, Colour::hex(0xffffff, fade)},
                   {0.6, Colour::hex(0xffd040, 0.8 * fade)},
                   {1, Colour::hex(0xff6020, 0)}});
        cairo_fill(cr);
        // Fireball.
        double fr = 16 + 30 * std::sqrt(t);
        circle(cr, m, m, fr);
        // The gradient's radius is the fireball's own, so its transparent last stop always falls
        // on the edge and the ball stays soft as it grows from 16 towards 46.
        setRadial(cr, m, m, 0, m, m, fr,
                  {{0, Colour::hex(0xffffff, fade)},
                   {0.35, Colour::hex(0xfff070, fade)},
                   {0.7, Colour::hex(0xff8a20, 0.85 * fade)},
                   {1, Colour::hex(0xd02a10, 0)}});
        cairo_fill(cr);
        // Shock ring.
        double rr = 20 + 42 * t;
        // At t = 0.25 the ring's radius of 30.5 is just inside the fireball's 31, so it must be
        // painted afterwards to show. It thins from 7 towards 1 as it spreads to 62, which keeps
        // it within the cell.
        circle(cr, m, m, rr);
        setColour(cr, Colour::hex(0xfff4d0, 0.8 * fade));
        cairo_set_line_width(cr, 6 * fade + 1);
        cairo_stroke(cr);
        // Embers.
        for (int i = 0; i < 12; ++i) {
            double a = i * 2 * M_PI / 12 + 0.2, d = 14 + 48 * t;
            // The embers fly outwards while shrinking from 3.7 towards 0.5, so even at distance 62
            // they fit the half cell of 64.
            circle(cr, m + d * std::cos(a), m + d * std::sin(a), 3.2 * fade + 0.5);
            setColour(cr, Colour::hex(i % 2 ? 0xffe060 : 0xff7a20, fade));
            cairo_fill(cr);
        }
    });
    out.write(c, "img/eff/bomb.png");
}

}  // namespace

void drawSpecialEffects(ArtWriter& out) {
    starFruit(out);
    starRays(out);
    stripeArrows(out, true);
    stripeArrows(out, false);
    cursor(out);
    beam(out, false);
    beam(out, true);
    bombBlast(out);
}

}  // namespace art
