// Fruit pictures: plain, bomb and its pulsing overlay, discolour, stripe and selection sheets.
#include <cmath>
#include <string>

#include "tools/artgen/Families.h"
#include "tools/artgen/FruitDesign.h"
#include "tools/artgen/Sheet.h"

namespace art {

namespace {

constexpr int kPiece = 70;     // pieces are drawn at the board's cell pitch
constexpr double kFruit = 66;  // the fruit's 100-unit box inside a piece
constexpr int kStripe = 74;    // stripe frames are a little larger than a piece

std::string fruitName(int colour, const std::string& suffix) {
    return "img/zelka/fruit" + std::to_string(colour) + "_" + suffix + ".png";
}

void plain(ArtWriter& out, int colour) {
    Canvas c(kPiece, kPiece);
    drawFruit(c.cr(), colour, 35, 35, kFruit);
    out.write(c, fruitName(colour, "1"));
}

// The bomb's resting picture: the fruit sunk into a glossy orb of its colour with a gold band.
void bomb(ArtWriter& out, int colour) {
    Canvas c(kPiece, kPiece);
    cairo_t* cr = c.cr();
    Colour base = fruitDesign(colour).base;
    auto orb = [](cairo_t* x) { circle(x, 35, 35, 31); };
    softShadow(cr, orb, 0, 2, 3, Colour::hex(0x000000, 0.5));
    orb(cr);
    setRadial(cr, 26, 22, 2, 35, 37, 34,
              {{0, base.lighter(0.6)}, {0.5, base.darker(0.1)}, {1, base.darker(0.55)}});
    cairo_fill(cr);
    circle(cr, 35, 35, 29.5);
    setColour(cr, Colour::hex(0xffd54a));
    cairo_set_line_width(cr, 3.2);
    cairo_stroke(cr);
    circle(cr, 35, 35, 31);
    setColour(cr, base.darker(0.65));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    drawFruit(cr, colour, 35, 36, 50);
    gloss(cr, 27, 18, 14, 6, 0.6);
    out.write(c, fruitName(colour, "2"));
}

// Laid over the bomb and pulsed: a glowing ring with four sparkles, clear in the middle.
void bombGlow(ArtWriter& out, int colour) {
    Canvas c(kPiece, kPiece);
    cairo_t* cr = c.cr();
    Colour light = fruitDesign(colour).base.lighter(0.55);
    auto ring = [](cairo_t* x) {
        circle(x, 35, 35, 33);
        circle(x, 35, 35, 28);
        cairo_set_fill_rule(x, CAIRO_FILL_RULE_EVEN_ODD);
    };
    softShadow(cr, ring, 0, 0, 2.5, light.alpha(0.9));
    ring(cr);
    setColour(cr, Colour::hex(0xffffff, 0.55));
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = 0; i < 4; ++i) {
        double a = M_PI / 4 + i * M_PI / 2;
        sparkle(cr, 35 + 29 * std::cos(a), 35 + 29 * std::sin(a), 7, Colour::hex(0xfff6c0));
    }
    out.write(c, fruitName(colour, "3"));
}

// A fruit that changes colour every turn: a rainbow ring around it.
void discolour(ArtWriter& out, int colour) {
    Canvas c(kPiece, kPiece);
    cairo_t* cr = c.cr();
    softShadow(
        cr, [](cairo_t* x) { circle(x, 35, 35, 32); }, 0, 2, 3, Colour::hex(0, 0.4));
    const int segments = 36;
    for (int i = 0; i < segments; ++i) {
        double a0 = 2 * M_PI * i / segments, a1 = 2 * M_PI * (i + 1.05) / segments;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 35, 35, 32, a0, a1);
        cairo_arc_negative(cr, 35, 35, 27, a1, a0);
        cairo_close_path(cr);
        setColour(cr, hue(i * 360.0 / segments, 0.58));
        cairo_fill(cr);
    }
    circle(cr, 35, 35, 27);
    setColour(cr, Colour::hex(0xffffff, 0.25));
    cairo_fill(cr);
    circle(cr, 35, 35, 32);
    circle(cr, 35, 35, 27);
    setColour(cr, Colour::hex(0x2b1a4a, 0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    drawFruit(cr, colour, 35, 36, 54);
    sparkle(cr, 56, 15, 6, Colour::hex(0xffffff));
    out.write(c, fruitName(colour, "7"));
}

// Striped fruit frames: bands across the fruit and a shine that sweeps over it.
void stripes(ArtWriter& out, int colour, bool horizontal) {
    SheetLayout layout{kStripe, kStripe, 6, 6};
    Canvas c(layout.width(), layout.height());
    Colour light = fruitDesign(colour).base.lighter(0.6);
    drawSheet(c, layout, [&](cairo_t* cr, int, double t) {
        const double mid = kStripe / 2.0;
        double pulse = 0.55 + 0.35 * std::sin(t * 2 * M_PI);
        softShadow(
            cr, [&](cairo_t* x) { fruitSilhouette(x, colour, mid, mid, 68); }, 0, 0, 3,
            light.alpha(pulse));
        drawFruit(cr, colour, mid, mid, 68);
        Saved clip(cr);
        fruitSilhouette(cr, colour, mid, mid, 68);
        cairo_clip(cr);
        if (!horizontal) {
            cairo_translate(cr, mid, mid);
            cairo_rotate(cr, M_PI / 2);
            cairo_translate(cr, -mid, -mid);
        }
        for (int k = -1; k <= 1; ++k) {
            double y = mid + k * 13 - 3;
            cairo_rectangle(cr, 0, y, kStripe, 6);
            setLinear(cr, 0, y, 0, y + 6,
                      {{0, Colour::hex(0xffffff, 0.35)},
                       {0.5, Colour::hex(0xffffff, 0.95)},
                       {1, Colour::hex(0xffffff, 0.35)}});
            cairo_fill(cr);
        }
        double sweep = -20 + t * (kStripe + 40);
        polygon(cr, {{sweep, 0}, {sweep + 14, 0}, {sweep - 6, kStripe}, {sweep - 20, kStripe}});
        setColour(cr, Colour::hex(0xffffff, 0.4));
        cairo_fill(cr);
    });
    out.write(c, fruitName(colour, horizontal ? "h" : "s"));
}

// The selected fruit hops: squash and stretch over six frames, with a glow while it is up.
void selection(ArtWriter& out, int colour) {
    SheetLayout layout{kPiece, kPiece, 6, 6};
    Canvas c(layout.width(), layout.height());
    const double squash[6][2] = {{1, 1},       {1.08, 0.92}, {0.94, 1.06},
                                 {1.04, 0.97}, {0.98, 1.02}, {1, 1}};
    const double glow[6] = {0, 0.55, 0.85, 0.6, 0.3, 0};
    drawSheet(c, layout, [&](cairo_t* cr, int i, double) {
        if (glow[i] > 0) {
            softShadow(
                cr, [](cairo_t* x) { circle(x, 35, 35, 27); }, 0, 0, 5,
                Colour::hex(0xfffbe0, glow[i]));
        }
        cairo_translate(cr, 35, 64);
        cairo_scale(cr, squash[i][0], squash[i][1]);
        cairo_translate(cr, -35, -64);
        drawFruit(cr, colour, 35, 35, kFruit);
    });
    out.write(c, fruitName(colour, "select"));
}

}  // namespace

void drawFruitPictures(ArtWriter& out) {
    for (int colour = 1; colour <= 6; ++colour) {
        plain(out, colour);
        bomb(out, colour);
        bombGlow(out, colour);
        discolour(out, colour);
        stripes(out, colour, true);
        stripes(out, colour, false);
        selection(out, colour);
    }
}

}  // namespace art
