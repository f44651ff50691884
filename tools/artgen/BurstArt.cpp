// Short bursts on the board: a fruit's destruction, a colour change, the hint glow and the
// little stars that fly to the score bar.
#include <cmath>

#include "tools/artgen/Families.h"
#include "tools/artgen/Paint.h"
#include "tools/artgen/Sheet.h"

namespace art {

namespace {

// Draws the small effect pictures and writes each under its asset name. The animated ones are
// sheets: a SheetLayout gives the canvas its size, and drawSheet calls a lambda for the frames
// with the frame's index and its time t. The lambdas derive radius, angle and alpha from those two
// alone and keep nothing between frames. The hint glow and the score star are single pictures on a
// plain canvas. Nothing is random, so a new run gives the same pictures.
const Colour kWhite = Colour::hex(0xffffff);
const Colour kGold = Colour::hex(0xffd23c);

// What differs between two bursts of the same shape. The flash colour also paints the small round
// dots, and smoke adds grey puffs behind the rest.
struct BurstColours {
    Colour flash, ring, spark;
    bool smoke;
};

// 7 frames of 96 x 96: a flash, a widening ring and sparks thrown outwards.
void destroyBurst(ArtWriter& out, const BurstColours& k, const char* name) {
    SheetLayout layout{96, 96, 7, 7};
    Canvas c(layout.width(), layout.height());
    drawSheet(c, layout, [&k](cairo_t* cr, int, double t) {
        const double m = 48;
        // The spread starts fast and slows down while the fade is even. At t = 0.5 fade is 0.5 and
        // ease 0.75, so the ring below has radius 34 and line width 4.
        double fade = 1 - t, ease = 1 - (1 - t) * (1 - t);
        // Smoke goes first so that the flash, ring and sparks stay bright on top of it.
        if (k.smoke) {
            for (int i = 0; i < 5; ++i) {
                double a = i * 2 * M_PI / 5 + 0.6, d = 10 + 22 * ease, r = 8 + 10 * t;
                double x = m + d * std::cos(a), y = m + d * std::sin(a);
                circle(cr, x, y, r);
                setRadial(cr, x, y, 0, x, y, r,
                          {{0, Colour::hex(0x8a7a70, 0.5 * std::sin(t * M_PI))},
                           {1, Colour::hex(0x8a7a70, 0)}});
                cairo_fill(cr);
            }
        }
        double fr = 12 + 20 * ease;
        circle(cr, m, m, fr);
        // Squaring the fade dims the flash sooner than the ring: at half time it has alpha 0.25
        // against the ring's 0.45.
        setRadial(cr, m, m, 0, m, m, fr, {{0, k.flash.alpha(fade * fade)}, {1, k.flash.alpha(0)}});
        cairo_fill(cr);
        // The radius ends at 42, and with half the line's width the ring stays under 43, inside
        // the 48 from the centre to the frame's edge.
        circle(cr, m, m, 10 + 32 * ease);
        setColour(cr, k.ring.alpha(0.9 * fade));
        cairo_set_line_width(cr, 1 + 6 * fade);
        cairo_stroke(cr);
        for (int i = 0; i < 8; ++i) {
            // Half a step of turn, 22.5 degrees, puts the sparks between the round dots drawn
            // below, which fly at multiples of 45 degrees and less far.
            double a = i * M_PI / 4 + M_PI / 8, d = 10 + 32 * ease;
            sparkle(cr, m + d * std::cos(a), m + d * std::sin(a), 2 + 7 * fade,
                    k.spark.alpha(0.3 + 0.7 * fade));
        }
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4, d = 6 + 24 * ease;
            circle(cr, m + d * std::cos(a), m + d * std::sin(a), 3.5 * fade);
            setColour(cr, k.flash.alpha(fade));
            cairo_fill(cr);
        }
    });
    out.write(c, name);
}

// 12 frames of 70 x 70, four to a row: a ring of rainbow dots turning and spreading out.
void colourChange(ArtWriter& out) {
    SheetLayout layout{70, 70, 12, 4};
    Canvas c(layout.width(), layout.height());
    drawSheet(c, layout, [](cairo_t* cr, int, double t) {
        double fade = std::sin(t * M_PI);
        for (int i = 0; i < 10; ++i) {
            // Ten dots stand 36 degrees apart, and the same 36 steps the hue, so the ring goes
            // once round the colour circle. Time turns it by up to 2.5 radians and widens it from
            // 12 towards 32.
            double a = i * 2 * M_PI / 10 + t * 2.5, d = 12 + 20 * t;
            double x = 35 + d * std::cos(a), y = 35 + d * std::sin(a);
            softShadow(
                cr, [x, y](cairo_t* s) { circle(s, x, y, 3.5); }, 0, 0, 2,
                hue(i * 36, 0.6).alpha(fade));
            circle(cr, x, y, 3.2);
            setColour(cr, hue(i * 36, 0.7).alpha(fade));
            cairo_fill(cr);
        }
        sparkle(cr, 35, 35, 10 + 10 * fade, kWhite.alpha(fade));
    });
    out.write(c, "img/eff/discolour_effect.png");
}

// The hint glow around a cell that can make a line (grows and fades when shown).
void hintGlow(ArtWriter& out) {
    Canvas c(80, 80);
    cairo_t* cr = c.cr();
    // The rectangles run from 7 to 73 and from 12 to 68, and the even-odd rule leaves the band 5
    // wide between them. The rule is set inside the lambda so that the shadow's path gets it as
    // well; otherwise the middle would be filled.
    auto ring = [](cairo_t* x) {
        roundedRect(x, 7, 7, 66, 66, 14);
        roundedRect(x, 12, 12, 56, 56, 10);
        cairo_set_fill_rule(x, CAIRO_FILL_RULE_EVEN_ODD);
    };
    softShadow(cr, ring, 0, 0, 3, Colour::hex(0xfff2a0, 0.95));
    ring(cr);
    setColour(cr, Colour::hex(0xffffff, 0.9));
    cairo_fill(cr);
    out.write(c, "img/eff/tishi_eff.png");
}

void goldStar(cairo_t* cr, double cx, double cy, double r) {
    starPath(cr, cx, cy, 5, r, r * 0.45);
    setRadial(cr, cx - r * 0.3, cy - r * 0.4, 0, cx, cy, r,
              {{0, Colour::hex(0xfffbe0)}, {0.5, kGold}, {1, Colour::hex(0xf08a00)}});
    // Keeps the path, which the outline below strokes.
    cairo_fill_preserve(cr);
    setColour(cr, Colour::hex(0x9a4a00));
    // The outline follows the radius, 0.9 for the score star's 7.5, but does not get thinner than
    // 0.8.
    cairo_set_line_width(cr, std::max(0.8, r * 0.12));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void scoreStar(ArtWriter& out) {
    Canvas c(16, 16);
    goldStar(c.cr(), 8, 8.5, 7.5);
    out.write(c, "img/eff/fly_score_star.png");
}

// 5 frames of 50 x 50: the twinkle riding the score bar's marker.
void markerTwinkle(ArtWriter& out) {
    SheetLayout layout{50, 50, 5, 5};
    Canvas c(layout.width(), layout.height());
    drawSheet(c, layout, [](cairo_t* cr, int i, double) {
        const double size[5] = {0.55, 0.8, 1.0, 0.8, 0.6};
        cairo_translate(cr, 25, 25);
        // Each frame turns 18 degrees further about the centre moved to the origin, so the small
        // sparkle, which is off centre, circles the large one.
        cairo_rotate(cr, i * M_PI / 10);
        sparkle(cr, 0, 0, 22 * size[i], Colour::hex(0xfff0a0));
        // Reads the sizes backwards, so the two sparkles differ slightly at the ends: in the first
        // frame the large one has 0.55 of its size and the small one 0.6.
        sparkle(cr, 12, -10, 6 * size[4 - i], kWhite);
    });
    out.write(c, "img/eff/wugui_star.png");
}

}  // namespace

void drawBurstEffects(ArtWriter& out) {
    // Both bursts share shape and timing; the second has fiery colours and turns the smoke on.
    destroyBurst(out, {Colour::hex(0xfffbe8), Colour::hex(0xfff0b0), Colour::hex(0xffe070), false},
                 "img/eff/fruit_destroy_effect.png");
    destroyBurst(out, {Colour::hex(0xffd070), Colour::hex(0xff8a30), Colour::hex(0xff6a20), true},
                 "img/eff/fruit_destroy_effec_by_bomb.png");
    colourChange(out);
    hintGlow(out);
    scoreStar(out);
    markerTwinkle(out);
}

}  // namespace art
