// The conveyor pieces: a belt across the cell from the side where contents come in to the
// side they leave by, with chevrons pointing the way, so that the way reads by its shape.
#include <cmath>
#include <string>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/PieceFamilies.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

enum Side { kTop, kBottom, kLeft, kRight };

struct Belt {
    const char* name;
    Side in, out;
};

// The corners as the board uses them: each picture's way in and way out.
const Belt kBelts[] = {
    {"up", kBottom, kTop},         {"down", kTop, kBottom},      {"left", kRight, kLeft},
    {"right", kLeft, kRight},      {"left_down", kTop, kRight},  {"right_down", kLeft, kTop},
    {"left_up", kBottom, kRight},  {"right_up", kBottom, kLeft}, {"left_down2", kRight, kTop},
    {"left_up2", kRight, kBottom}, {"right_down2", kTop, kLeft}, {"right_up2", kLeft, kBottom},
};

constexpr double kHalf = 35;

void sidePoint(Side s, double& x, double& y) {
    const double points[4][2] = {{kHalf, 0}, {kHalf, 70}, {0, kHalf}, {70, kHalf}};
    x = points[s][0], y = points[s][1];
}

// A point of the belt's middle line at t in [0, 1], and its heading.
void along(const Belt& b, double t, double& x, double& y, double& angle) {
    double x0, y0, x1, y1;
    sidePoint(b.in, x0, y0);
    sidePoint(b.out, x1, y1);
    // A straight belt runs through the centre; a corner bends through it.
    const double cx = kHalf, cy = kHalf, u = 1 - t;
    x = u * u * x0 + 2 * u * t * cx + t * t * x1;
    y = u * u * y0 + 2 * u * t * cy + t * t * y1;
    const double dx = 2 * u * (cx - x0) + 2 * t * (x1 - cx),
                 dy = 2 * u * (cy - y0) + 2 * t * (y1 - cy);
    angle = std::atan2(dy, dx);
}

void beltPath(cairo_t* cr, const Belt& b) {
    double x0, y0, x1, y1;
    sidePoint(b.in, x0, y0);
    sidePoint(b.out, x1, y1);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, (x0 + 2 * kHalf) / 3, (y0 + 2 * kHalf) / 3, (x1 + 2 * kHalf) / 3,
                   (y1 + 2 * kHalf) / 3, x1, y1);
}

void chevron(cairo_t* cr, double x, double y, double angle, double size) {
    Saved keep(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -size * 0.6, -size);
    cairo_line_to(cr, size * 0.5, 0);
    cairo_line_to(cr, -size * 0.6, size);
}

void belt(ArtWriter& out, const Belt& b) {
    Canvas c(70, 70);
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    beltPath(cr, b);
    setColour(cr, Colour::hex(0x3a3f48));
    cairo_set_line_width(cr, 44);
    cairo_stroke(cr);
    beltPath(cr, b);
    setColour(cr, Colour::hex(0x6a7380));
    cairo_set_line_width(cr, 36);
    cairo_stroke(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double t : {0.12, 0.5, 0.88}) {
        double x, y, angle;
        along(b, t, x, y, angle);
        chevron(cr, x, y, angle, 9);
        setColour(cr, Colour::hex(0xffd23a));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    out.write(c, std::string("img/trans/") + b.name + ".png");
}

}  // namespace

void drawConveyors(ArtWriter& out) {
    for (const Belt& b : kBelts) belt(out, b);
}

}  // namespace art
