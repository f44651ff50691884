// The worm: a caterpillar of five round segments curled across its cell, purple-spotted like
// the poison leaves it grows; it wriggles at rest and opens a wide mouth.
#include <cmath>

#include "tools/artgen/ArmatureSheet.h"
#include "tools/artgen/CellCreatureArt.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

const Colour kInk = Colour::hex(0x1e2a06);
const Colour kBody = Colour::hex(0x9ad03a);

// `wriggle` shifts the segments up and down (-1 to 1); `mouth` opens it (0 to 1).
void worm(cairo_t* cr, double wriggle, double mouth) {
    for (int i = 4; i >= 0; --i) {
        const double x = 14 + i * 10.5, y = 42 + 5 * std::sin(i * 1.2 + wriggle * M_PI);
        const double r = i == 0 ? 12 : 9.5 - i * 0.6;
        circle(cr, x, y, r);
        fillShaded(cr, y - r, y + r, i == 0 ? kBody.lighter(0.1) : kBody, kInk, 2);
        if (i > 0) {
            circle(cr, x, y - r * 0.3, r * 0.3);
            setColour(cr, Colour::hex(0x7a3aa8));
            cairo_fill(cr);
        }
    }
    const double hy = 42 + 5 * std::sin(wriggle * M_PI);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 14 + side * 4, hy - 10);
        cairo_line_to(cr, 14 + side * 8, hy - 20);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        circle(cr, 14 + side * 8, hy - 20, 2.5);
        cairo_fill(cr);
        circle(cr, 14 + side * 4.5, hy - 3, 2.6);
        setColour(cr, Colour::hex(0xffffff));
        cairo_fill(cr);
        circle(cr, 14 + side * 4.5, hy - 2.5, 1.3);
        setColour(cr, kInk);
        cairo_fill(cr);
    }
    ellipse(cr, 14, hy + 5, 3 + 4 * mouth, 1.5 + 4 * mouth);
    setColour(cr, Colour::hex(0x5a0a2a));
    cairo_fill(cr);
}

}  // namespace

void drawWorms(ArtWriter& out) {
    std::vector<MovementArt> moves = {
        {"pinshi", 1.2, true, 6,
         [](cairo_t* cr, double t) { worm(cr, std::sin(t * 2 * M_PI) * 0.3, 0); }},
        {"zhangzui", 0.4, false, 4, [](cairo_t* cr, double t) { worm(cr, 0, std::sin(t * M_PI)); }},
    };
    writeArmature(out, "img/armature", "chozi", 70, 70, moves);
}

}  // namespace art
