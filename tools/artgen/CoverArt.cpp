// Tiles and covers that stand still: ice blocks under the fruit, crates, spider webs and
// mushroom caps over it, the fences between cells, and the goal icons of blocks and crates.
// Each kind reads by its shape: a crate shows its layers left as bands and pips, a web its
// strands, a cap its spots, a double block a second rim.
#include <cmath>

#include "tools/artgen/Families.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

const Colour kIce = Colour::hex(0x8fe4ff);
const Colour kIceLine = Colour::hex(0x1a6a9a);
const Colour kWood = Colour::hex(0xc98a45);
const Colour kWoodLine = Colour::hex(0x4a2608);

// A block lies under the fruit, so it fills the cell and stays light enough to see through.
void block(ArtWriter& out, int layers, const char* name) {
    Canvas c(70, 70);
    cairo_t* cr = c.cr();
    Colour base = layers == 2 ? kIce.darker(0.25) : kIce;
    roundedRect(cr, 3, 3, 64, 64, 10);
    setLinear(cr, 0, 3, 70, 67,
              {{0, base.lighter(0.5).alpha(0.85)}, {0.5, base.alpha(0.75)}, {1, base.darker(0.2)}});
    cairo_fill_preserve(cr);
    setColour(cr, kIceLine);
    cairo_set_line_width(cr, layers == 2 ? 3 : 2);
    cairo_stroke(cr);
    if (layers == 2) {
        roundedRect(cr, 9, 9, 52, 52, 7);
        setColour(cr, Colour::hex(0xffffff, 0.85));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    // Frost streaks in the top-left corner.
    setColour(cr, Colour::hex(0xffffff, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 10, 22);
    cairo_line_to(cr, 22, 10);
    cairo_move_to(cr, 10, 32);
    cairo_line_to(cr, 32, 10);
    cairo_stroke(cr);
    out.write(c, name);
}

// The block goal: an ice cube seen from above at an angle.
void iceCube(ArtWriter& out, double size, const char* name) {
    Canvas c(70, 70);
    cairo_t* cr = c.cr();
    double s = size / 2, cx = 35, cy = 37;
    auto top = [&](cairo_t* x) {
        polygon(x, {{cx, cy - s}, {cx + s, cy - s / 2}, {cx, cy}, {cx - s, cy - s / 2}});
    };
    softShadow(
        cr, [&](cairo_t* x) { circle(x, cx, cy + 2, s); }, 0, 2, 3, Colour::hex(0, 0.4));
    polygon(cr, {{cx - s, cy - s / 2}, {cx, cy}, {cx, cy + s}, {cx - s, cy + s / 2}});
    fillShaded(cr, cy - s / 2, cy + s, kIce.darker(0.1), kIceLine, 2);
    polygon(cr, {{cx + s, cy - s / 2}, {cx, cy}, {cx, cy + s}, {cx + s, cy + s / 2}});
    fillShaded(cr, cy - s / 2, cy + s, kIce.darker(0.35), kIceLine, 2);
    top(cr);
    fillShaded(cr, cy - s, cy, kIce.lighter(0.5), kIceLine, 2);
    sparkle(cr, cx - s / 3, cy - s / 2, s / 3, Colour::hex(0xffffff));
    out.write(c, name);
}

void planks(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x, y, w, h, 5);
    fillShaded(cr, y, y + h, kWood, kWoodLine, 2.2);
    setColour(cr, kWoodLine.alpha(0.45));
    cairo_set_line_width(cr, 1.2);
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, x + 3, y + h * i / 4);
        cairo_line_to(cr, x + w - 3, y + h * i / 4);
    }
    cairo_stroke(cr);
}

// A crate of `layers` hit points: more layers, more iron bands and a darker wood; the pips
// along the bottom count what is left.
void crate(ArtWriter& out, int layers, const char* name) {
    Canvas c(70, 70);
    cairo_t* cr = c.cr();
    softShadow(
        cr, [](cairo_t* x) { roundedRect(x, 4, 4, 62, 62, 6); }, 0, 2, 3, Colour::hex(0, 0.5));
    planks(cr, 4, 4, 62, 62);
    // The cross brace.
    setColour(cr, kWood.darker(0.3));
    cairo_set_line_width(cr, 7);
    cairo_move_to(cr, 10, 10);
    cairo_line_to(cr, 60, 60);
    cairo_stroke(cr);
    Colour band = Colour::hex(0x8a96a8).darker(0.08 * layers);
    for (int i = 1; i < layers; ++i) {
        double y = 4 + 62.0 * i / layers - 3;
        cairo_rectangle(cr, 4, y, 62, 6);
        fillShaded(cr, y, y + 6, band, Colour::hex(0x2a3040), 1.2);
    }
    for (int i = 0; i < layers; ++i) {
        double x = 35 + (i - (layers - 1) / 2.0) * 11;
        circle(cr, x, 58, 4);
        setColour(cr, Colour::hex(0xffe27a));
        cairo_fill_preserve(cr);
        setColour(cr, kWoodLine);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    out.write(c, name);
}

// A web lets its fruit show: strands from the centre and rings between them; the double web
// has twice the rings and a small spider.
void web(ArtWriter& out, int layers, const char* name) {
    Canvas c(70, 70);
    cairo_t* cr = c.cr();
    const int spokes = 8;
    auto point = [](int i, double r) {
        double a = i * 2 * M_PI / spokes + M_PI / 8;
        return std::pair<double, double>{35 + r * std::cos(a), 35 + r * std::sin(a)};
    };
    softShadow(
        cr,
        [&](cairo_t* x) {
            for (int i = 0; i < spokes; ++i) {
                auto [px, py] = point(i, 36);
                cairo_move_to(x, 35, 35);
                cairo_line_to(x, px, py);
            }
            cairo_set_line_width(x, 3);
            cairo_stroke_preserve(x);
        },
        0, 0, 2, Colour::hex(0x203040, 0.6));
    setColour(cr, Colour::hex(0xf4f8ff, 0.95));
    cairo_set_line_width(cr, 1.8);
    for (int i = 0; i < spokes; ++i) {
        auto [px, py] = point(i, 36);
        cairo_move_to(cr, 35, 35);
        cairo_line_to(cr, px, py);
    }
    cairo_stroke(cr);
    int rings = layers == 2 ? 5 : 3;
    cairo_set_line_width(cr, layers == 2 ? 1.6 : 1.3);
    for (int k = 1; k <= rings; ++k) {
        double r = 32.0 * k / rings;
        auto [x0, y0] = point(0, r);
        cairo_move_to(cr, x0, y0);
        for (int i = 1; i <= spokes; ++i) {
            auto [x1, y1] = point(i, r);
            cairo_line_to(cr, x1, y1);
        }
    }
    cairo_stroke(cr);
    if (layers == 2) {
        ellipse(cr, 51, 18, 5, 6);
        circle(cr, 51, 11, 3.5);
        setColour(cr, Colour::hex(0x2a2030));
        cairo_fill(cr);
        cairo_set_line_width(cr, 1.2);
        for (int side = -1; side <= 1; side += 2) {
            for (int leg = 0; leg < 3; ++leg) {
                cairo_move_to(cr, 51, 16 + leg * 3);
                cairo_line_to(cr, 51 + side * 9, 13 + leg * 5);
            }
        }
        cairo_stroke(cr);
    }
    out.write(c, name);
}

// A mushroom cap covers its cell: white spots on red, and a brown rim for the second layer.
void moguCap(ArtWriter& out, int layers, const char* name) {
    Canvas c(70, 70);
    cairo_t* cr = c.cr();
    auto cap = [](cairo_t* x) {
        cairo_move_to(x, 4, 48);
        cairo_curve_to(x, 4, 8, 66, 8, 66, 48);
        cairo_close_path(x);
    };
    softShadow(cr, cap, 0, 2, 3, Colour::hex(0, 0.5));
    roundedRect(cr, 24, 40, 22, 27, 8);
    fillShaded(cr, 40, 67, Colour::hex(0xf4e6c8), Colour::hex(0x6a4a20), 2);
    cap(cr);
    fillShaded(cr, 10, 48, layers == 2 ? Colour::hex(0xb0242a) : Colour::hex(0xe8403a),
               Colour::hex(0x5a0a0a), 2.2);
    if (layers == 2) {
        cairo_move_to(cr, 7, 46);
        cairo_curve_to(cr, 20, 52, 50, 52, 63, 46);
        setColour(cr, Colour::hex(0x7a4a1a));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    const double spots[][3] = {{22, 28, 5}, {40, 21, 6}, {52, 34, 4.5}, {33, 38, 4}};
    for (auto& s : spots) {
        circle(cr, s[0], s[1], s[2]);
        setColour(cr, Colour::hex(0xfff8f0));
        cairo_fill(cr);
    }
    gloss(cr, 24, 18, 10, 5, 0.5);
    out.write(c, name);
}

// Fences stand on the border between two cells: a horizontal one for top and bottom sides,
// a standing one for left and right.
void fence(ArtWriter& out, bool horizontal, const char* name) {
    int w = horizontal ? 70 : 14, h = horizontal ? 14 : 70;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    if (!horizontal) {
        cairo_translate(cr, 14, 0);
        cairo_rotate(cr, M_PI / 2);
    }
    roundedRect(cr, 2, 4, 66, 6, 3);
    fillShaded(cr, 4, 10, Colour::hex(0xe8b46a), Colour::hex(0x4a2608), 1.4);
    for (int i = 0; i < 5; ++i) {
        double x = 6 + i * 14;
        polygon(cr, {{x, 13}, {x, 4}, {x + 3, 1}, {x + 6, 4}, {x + 6, 13}});
        fillShaded(cr, 1, 13, Colour::hex(0xfff0c8), Colour::hex(0x4a2608), 1.2);
    }
    out.write(c, name);
}

}  // namespace

void drawCovers(ArtWriter& out) {
    block(out, 1, "img/mark/block1.png");
    block(out, 2, "img/mark/block2.png");
    iceCube(out, 50, "img/mark/block3.png");
    iceCube(out, 40, "img/mark/block4.png");
    for (int k = 1; k <= 5; ++k) crate(out, k, ("img/mark/s" + std::to_string(k) + ".png").c_str());
    crate(out, 1, "img/mark/box.png");
    web(out, 1, "img/mark/s6.png");
    web(out, 2, "img/mark/s7.png");
    moguCap(out, 1, "img/mark/s8.png");
    moguCap(out, 2, "img/mark/s9.png");
    fence(out, true, "img/weilan1_h.png");
    fence(out, false, "img/weilan1_s.png");
}

}  // namespace art
