// The board's background: tiles of 80 x 80 whose rims follow the board's outline (the board
// turns them to fit), the fillers of inner corners and the dark back of every cell.
#include <cmath>

#include "tools/artgen/Families.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

constexpr int kTile = 80;
constexpr double kRimOut = 1, kRimIn = 8;  // the rim band, measured from the tile's edge
constexpr double kCorner = 14;             // outer radius of a rounded board corner

const Colour kPanel = Colour::hex(0x2d3582);
const Colour kRim = Colour::hex(0xc8d0ff);
const Colour kRimLine = Colour::hex(0x121848);

struct Rims {
    bool top, right, bottom, left;
};

// A rectangle with its own radius at each corner: top-left, top-right, bottom-right,
// bottom-left.
void cornerRect(cairo_t* cr, double x0, double y0, double x1, double y1, const double r[4]) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - r[1], y0 + r[1], r[1], -M_PI / 2, 0);
    cairo_arc(cr, x1 - r[2], y1 - r[2], r[2], 0, M_PI / 2);
    cairo_arc(cr, x0 + r[3], y1 - r[3], r[3], M_PI / 2, M_PI);
    cairo_arc(cr, x0 + r[0], y0 + r[0], r[0], M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

// The board region of a tile inset by `inset` on its rim sides; sides without a rim run past
// the tile so that neighbouring tiles join without a seam.
void region(cairo_t* cr, const Rims& k, double inset) {
    double out = -20, far = kTile + 20.0;
    double corner = kCorner - (inset - kRimOut);
    double r[4] = {k.top && k.left ? corner : 0, k.top && k.right ? corner : 0,
                   k.bottom && k.right ? corner : 0, k.bottom && k.left ? corner : 0};
    cornerRect(cr, k.left ? inset : out, k.top ? inset : out, k.right ? kTile - inset : far,
               k.bottom ? kTile - inset : far, r);
}

void tile(ArtWriter& out, const Rims& k, const char* name) {
    Canvas c(kTile, kTile);
    cairo_t* cr = c.cr();
    region(cr, k, kRimOut);
    setColour(cr, kRim);
    cairo_fill_preserve(cr);
    setColour(cr, kRimLine);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    region(cr, k, kRimIn - 2.5);
    setColour(cr, Colour::hex(0xffffff, 0.55));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    region(cr, k, kRimIn);
    setColour(cr, kPanel);
    cairo_fill_preserve(cr);
    setColour(cr, kPanel.darker(0.45));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    out.write(c, name);
}

// Where two rims meet at an inner corner (a hole with cells beside and below it), the tiles
// leave a gap; this filler closes it with the rim's elbow in the picture's bottom-right.
void innerCorner(ArtWriter& out) {
    Canvas c(kTile, kTile);
    cairo_t* cr = c.cr();
    double a = kTile - kRimIn + kRimOut - 1, b = kTile - kRimIn;  // 72 and 72: the rim band
    polygon(cr, {{a, kTile}, {a, a}, {kTile, a}, {kTile, kTile}});
    setColour(cr, kRim);
    cairo_fill(cr);
    cairo_move_to(cr, a, kTile);
    cairo_line_to(cr, a, a);
    cairo_line_to(cr, kTile, a);
    setColour(cr, kRimLine);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, b, b, kTile - b, kTile - b);
    setColour(cr, kPanel);
    cairo_fill(cr);
    out.write(c, "img/map_bg/jiaoluo.png");
}

// The well of one cell: a rounded square, darker at the top as if sunk into the board.
void cellBack(ArtWriter& out) {
    Canvas c(70, 70);
    cairo_t* cr = c.cr();
    roundedRect(cr, 3, 3, 64, 64, 9);
    setLinear(
        cr, 0, 3, 0, 67,
        {{0, Colour::hex(0x1d2262)}, {0.25, Colour::hex(0x252c72)}, {1, Colour::hex(0x323c8e)}});
    cairo_fill(cr);
    roundedRect(cr, 3.5, 3.5, 63, 63, 8.5);
    setLinear(cr, 0, 3, 0, 67,
              {{0, Colour::hex(0x0c1040, 0.7)},
               {0.5, Colour::hex(0x0c1040, 0)},
               {0.9, Colour::hex(0x8a96ff, 0)},
               {1, Colour::hex(0x8a96ff, 0.6)}});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    out.write(c, "img/map_bg/back_dark.png");
}

}  // namespace

void drawBoardTiles(ArtWriter& out) {
    tile(out, {false, false, false, false}, "img/map_bg/back_center.png");
    tile(out, {true, false, false, false}, "img/map_bg/heng_up.png");
    tile(out, {true, false, true, false}, "img/map_bg/heng_all.png");
    tile(out, {true, false, false, true}, "img/map_bg/yuanjiao_one.png");
    tile(out, {true, true, false, true}, "img/map_bg/yuanjiao_two.png");
    tile(out, {true, true, true, true}, "img/map_bg/yuanjiao_all.png");
    innerCorner(out);
    cellBack(out);
}

}  // namespace art
