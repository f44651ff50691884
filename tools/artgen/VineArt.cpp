// Vines: a root of twisted wood with a leafy knot; segments are a thick green stem running
// across the cell from its right edge (the root's side, turned by the game for the other
// directions) with leaves, two leaf patterns taking turns; "tengman" unfurls and wilts them.
#include <cmath>

#include "tools/artgen/ArmatureSheet.h"
#include "tools/artgen/Canvas.h"
#include "tools/artgen/CellCreatureArt.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

const Colour kInk = Colour::hex(0x123006);
const Colour kStem = Colour::hex(0x3f8a2a);
const Colour kLeaf = Colour::hex(0x62c23a);

void leaf(cairo_t* cr, double x, double y, double angle, double size, double alpha) {
    Saved keep(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, size, size);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 4, -8, 14, -8, 18, 0);
    cairo_curve_to(cr, 14, 8, 4, 8, 0, 0);
    cairo_close_path(cr);
    setColour(cr, kLeaf.alpha(alpha));
    cairo_fill_preserve(cr);
    setColour(cr, kInk.alpha(alpha));
    cairo_set_line_width(cr, 1.5 / size);
    cairo_stroke(cr);
}

// The stem across the cell from x = 70 to x = 70 - 70 * reach; `pattern` 1 or 2 places the
// leaves; `wilt` (0 to 1) droops and fades them.
void segment(cairo_t* cr, int pattern, double reach, double wilt) {
    const double alpha = 1 - wilt;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 70, 35);
    for (double x = 70; x >= 70 - 70 * reach; x -= 2)
        cairo_line_to(cr, x, 35 + 4 * std::sin(x / 70 * 2 * M_PI) + 10 * wilt);
    setColour(cr, kInk.alpha(alpha));
    cairo_set_line_width(cr, 13);
    cairo_stroke_preserve(cr);
    setColour(cr, kStem.alpha(alpha));
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    const double at[2][3] = {{52, 18, -0.9}, {30, 46, 0.9}};
    for (int k = 0; k < 2; ++k) {
        const double x = pattern == 1 ? at[k][0] : 70 - at[k][0];
        if (x < 70 - 70 * reach) continue;
        const double y = 35 + (pattern == 1 ? 1 : -1) * (k ? 6 : -6) + 10 * wilt;
        leaf(cr, x, y, (pattern == 1 ? at[k][2] : -at[k][2]) + wilt, 1.1, alpha);
    }
}

void still(ArtWriter& out, const char* path, const std::function<void(cairo_t*)>& draw) {
    Canvas c(70, 70);
    draw(c.cr());
    out.write(c, path);
}

}  // namespace

void drawVines(ArtWriter& out) {
    still(out, "img/mark/vine_bottom.png", [](cairo_t* cr) {
        circle(cr, 35, 35, 24);
        fillShaded(cr, 11, 59, Colour::hex(0x7a4a22), Colour::hex(0x2a1406), 2.5);
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, 35, 35, 8 + i * 5, i, i + 3.5);
            setColour(cr, Colour::hex(0x4a2a10));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        for (int i = 0; i < 5; ++i) leaf(cr, 35, 35, i * 2 * M_PI / 5, 1.2, 1);
    });
    still(out, "img/mark/vine_bar1.png", [](cairo_t* cr) { segment(cr, 1, 1, 0); });
    still(out, "img/mark/vine_bar2.png", [](cairo_t* cr) { segment(cr, 2, 1, 0); });
    // The armature draws over the segment's picture: a fresh sprout while it grows, the
    // wilting stem while it falls.
    std::vector<MovementArt> moves = {
        {"zhang", 0.4, false, 5,
         [](cairo_t* cr, double t) {
             segment(cr, 1, t, 0);
             sparkle(cr, 70 - 70 * t, 35, 8, Colour::hex(0xe8ffb0));
         }},
        {"diao", 0.25, false, 4, [](cairo_t* cr, double t) { segment(cr, 2, 1, t); }},
    };
    writeArmature(out, "img/armature", "tengman", 70, 70, moves);
}

}  // namespace art
