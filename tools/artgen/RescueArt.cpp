// The rescue animals, 70 points a cell: a ferret standing tall, a cat lying long, a whale and
// an elephant, each asleep (closed eyes) in its picture and its goal icon, and awake in the
// wake-up armature that stretches, opens its eyes and hops.
#include <cmath>
#include <string>

#include "tools/artgen/ArmatureSheet.h"
#include "tools/artgen/Canvas.h"
#include "tools/artgen/Paint.h"
#include "tools/artgen/PieceFamilies.h"

namespace art {

namespace {

const Colour kInk = Colour::hex(0x2a1406);
const Colour kRim = Colour::hex(0xfff3b0);

// A shape filled and outlined; the halo pass paints it in the rim colour, ten points wider.
void shade(cairo_t* cr, double top, double bottom, const Colour& base, double width, bool halo) {
    fillShaded(cr, top, bottom, halo ? kRim : base, halo ? kRim : kInk, halo ? width + 10 : width);
}

struct Animal {
    const char* name;    // picture and icon name
    const char* wakeup;  // armature
    int w, h;
    Colour body;
};

const Animal kAnimals[] = {
    {"ferret", "xuediao", 70, 140, Colour::hex(0xc89058)},
    {"cat", "maomi", 140, 70, Colour::hex(0xf0a040)},
    {"whale", "baijing", 210, 140, Colour::hex(0x5a9ad8)},
    {"elephant", "daxiang", 210, 210, Colour::hex(0xa0a8b8)},
};

void eye(cairo_t* cr, double x, double y, double r, bool open) {
    if (open) {
        circle(cr, x, y, r);
        setColour(cr, Colour::hex(0xffffff));
        cairo_fill(cr);
        circle(cr, x, y + r * 0.2, r * 0.55);
        setColour(cr, kInk);
        cairo_fill(cr);
    } else {
        cairo_arc(cr, x, y - r * 0.3, r, 0.15 * M_PI, 0.85 * M_PI);
        setColour(cr, kInk);
        cairo_set_line_width(cr, std::max(1.5, r * 0.35));
        cairo_stroke(cr);
    }
}

// Each animal in its box of w x h (stretched about the centre by `stretch`). The halo pass
// draws only a wide pale rim around the shapes, so that the animal shows between the fruits
// over it even through the ice.
void drawShapes(cairo_t* cr, const Animal& a, bool awake, double stretch, bool halo);

void drawAnimal(cairo_t* cr, const Animal& a, bool awake, double stretch) {
    drawShapes(cr, a, awake, stretch, true);
    drawShapes(cr, a, awake, stretch, false);
}

void drawShapes(cairo_t* cr, const Animal& a, bool awake, double stretch, bool halo) {
    Saved keep(cr);
    const double w = a.w, h = a.h;
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, 1 + 0.05 * stretch, 1 + 0.08 * stretch);
    cairo_translate(cr, -w / 2, -h / 2);
    const Colour line = halo ? kRim : kInk;
    const std::string n = a.name;
    if (n == "ferret") {
        ellipse(cr, 35, 92, 22, 40);
        shade(cr, 52, 132, a.body, 2.5, halo);
        circle(cr, 35, 36, 24);
        shade(cr, 12, 60, a.body.lighter(0.15), 2.5, halo);
        ellipse(cr, 35, 44, 11, 8);
        setColour(cr, Colour::hex(0xf8ecd8));
        cairo_fill(cr);
        eye(cr, 26, 32, 4.5, awake);
        eye(cr, 44, 32, 4.5, awake);
    } else if (n == "cat") {
        ellipse(cr, 84, 42, 46, 22);
        shade(cr, 20, 64, a.body, 2.5, halo);
        circle(cr, 34, 36, 24);
        shade(cr, 12, 60, a.body.lighter(0.15), 2.5, halo);
        for (int side = -1; side <= 1; side += 2) {
            polygon(cr, {{34 + side * 8.0, 16}, {34 + side * 20.0, 4}, {34 + side * 22.0, 22}});
            shade(cr, 4, 22, a.body, 2, halo);
        }
        eye(cr, 25, 34, 4.5, awake);
        eye(cr, 43, 34, 4.5, awake);
        cairo_move_to(cr, 128, 40);
        cairo_curve_to(cr, 140, 30, 136, 14, 126, 12);
        setColour(cr, line);
        cairo_set_line_width(cr, halo ? 15 : 5);
        cairo_stroke(cr);
    } else if (n == "whale") {
        ellipse(cr, 100, 82, 92, 50);
        shade(cr, 32, 132, a.body, 3, halo);
        ellipse(cr, 100, 104, 70, 22);
        setColour(cr, Colour::hex(0xe0eef8));
        cairo_fill(cr);
        polygon(cr, {{182, 70}, {206, 44}, {206, 100}});
        shade(cr, 44, 100, a.body, 2.5, halo);
        eye(cr, 54, 70, 8, awake);
        if (awake) {
            for (int k = -1; k <= 1; ++k) {
                circle(cr, 80 + 12 * k, 18 - 4 * std::abs(k), 6);
                setColour(cr, Colour::hex(0xbfe6ff, 0.9));
                cairo_fill(cr);
            }
        }
    } else {
        ellipse(cr, 112, 132, 84, 64);
        shade(cr, 68, 196, a.body, 3, halo);
        circle(cr, 70, 80, 52);
        shade(cr, 28, 132, a.body.lighter(0.1), 3, halo);
        ellipse(cr, 30, 82, 26, 40);
        shade(cr, 42, 122, a.body.darker(0.1), 2.5, halo);
        cairo_move_to(cr, 62, 108);
        cairo_curve_to(cr, 56, 150, 80, 180, 100, 170);
        setColour(cr, line);
        cairo_set_line_width(cr, halo ? 28 : 18);
        cairo_stroke_preserve(cr);
        setColour(cr, a.body.lighter(0.1));
        cairo_set_line_width(cr, 13);
        cairo_stroke(cr);
        eye(cr, 62, 70, 8, awake);
        eye(cr, 94, 70, 8, awake);
    }
}

void animal(ArtWriter& out, const Animal& a) {
    Canvas picture(a.w, a.h);
    drawAnimal(picture.cr(), a, false, 0);
    out.write(picture, std::string("img/mark/") + a.name + ".png");
    // The goal icon: the sleeping animal fitted into one cell.
    Canvas icon(70, 70);
    {
        cairo_t* cr = icon.cr();
        const double scale = 64.0 / std::max(a.w, a.h);
        cairo_translate(cr, 35 - a.w * scale / 2, 35 - a.h * scale / 2);
        cairo_scale(cr, scale, scale);
        drawAnimal(cr, a, true, 0);
    }
    out.write(icon, std::string("img/mark/s_") + a.name + ".png");
    std::vector<MovementArt> moves;
    moves.push_back({"wakeup", 1.0, true, 8, [a](cairo_t* cr, double t) {
                         const double hop = std::sin(t * 2 * M_PI);
                         Saved keep(cr);
                         cairo_translate(cr, 0, -6 * std::max(0.0, hop));
                         drawAnimal(cr, a, true, std::max(0.0, -hop));
                         sparkle(cr, a.w * 0.8, a.h * 0.15, 8 * (0.5 + 0.5 * hop),
                                 Colour::hex(0xfff6a0));
                     }});
    writeArmature(out, "img/armature", a.wakeup, a.w, a.h, moves);
}

}  // namespace

void drawRescueAnimals(ArtWriter& out) {
    for (const Animal& a : kAnimals) animal(out, a);
}

}  // namespace art
