// Board pieces that are not fruits: the walnut, the basket where walnuts leave the board and
// the icon of the line-elimination goal.
#include <cmath>

#include "tools/artgen/Families.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

// Paints three separate 70 x 70 pictures and hands each to the ArtWriter. Each outline is a
// function that only lays a path, so softShadow and the body use the same geometry. Layers go from
// back to front: shadow, shaded body, details, then highlights. Filling, clipping and plain
// stroking use up the path, so an outline is laid again whenever a later step needs it.
const Colour kShell = Colour::hex(0xb57a3c);
const Colour kShellLine = Colour::hex(0x4a2a0c);

// Spans x 8 to 62 and y 6 to 66, the same heights at which the seam begins and ends.
void walnutShape(cairo_t* cr) {
    ellipse(cr, 35, 36, 27, 30);
}

void walnut(ArtWriter& out) {
    Canvas c(70, 70);
    cairo_t* cr = c.cr();
    softShadow(cr, walnutShape, 0, 2, 3, Colour::hex(0, 0.5));
    walnutShape(cr);
    // The inner circle sits up and to the left of the outer one, so the shell looks lit from that
    // side.
    setRadial(cr, 26, 24, 2, 35, 38, 34,
              {{0, kShell.lighter(0.45)}, {0.5, kShell}, {1, kShell.darker(0.45)}});
    cairo_fill(cr);
    {
        // The clip keeps the wrinkles on the shell: the lowest pair ends at y 58, 22 from the
        // middle, which is outside the ellipse.
        Saved clip(cr);
        walnutShape(cr);
        cairo_clip(cr);
        // The wrinkles of the shell, mirrored on both halves.
        setColour(cr, kShellLine.alpha(0.45));
        cairo_set_line_width(cr, 1.8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int side = -1; side <= 1; side += 2) {
            for (int i = 0; i < 4; ++i) {
                double y = 16 + i * 12;
                cairo_move_to(cr, 35 + side * 5, y);
                cairo_curve_to(cr, 35 + side * 14, y + 4, 35 + side * 12, y + 8, 35 + side * 22,
                               y + 6);
                cairo_stroke(cr);
            }
        }
    }
    // Laid again because the clip used up the path, and stroked after the clip ends so the outer
    // half of the line isn't cut off.
    walnutShape(cr);
    setColour(cr, kShellLine);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // The seam down the middle.
    cairo_move_to(cr, 35, 6);
    cairo_curve_to(cr, 31, 22, 39, 48, 35, 66);
    setColour(cr, kShellLine);
    cairo_set_line_width(cr, 3);
    // The dark stroke of 3 keeps its path for a light one of 1, leaving a dark edge of 1 on both
    // sides.
    cairo_stroke_preserve(cr);
    setColour(cr, kShell.lighter(0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    gloss(cr, 25, 20, 9, 6, 0.6);
    out.write(c, "img/zelka/hetao.png");
}

// Under a column where walnuts leave: a woven basket with an arrow pointing into it.
void walnutExit(ArtWriter& out) {
    Canvas c(70, 70);
    cairo_t* cr = c.cr();
    auto basket = [](cairo_t* x) { polygon(x, {{8, 34}, {62, 34}, {55, 64}, {15, 64}}); };
    softShadow(cr, basket, 0, 2, 3, Colour::hex(0, 0.5));
    basket(cr);
    fillShaded(cr, 34, 64, Colour::hex(0xd49a52), Colour::hex(0x5a3410), 2);
    setColour(cr, Colour::hex(0x7a4a1c, 0.6));
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i < 3; ++i) {
        double y = 42 + i * 8;
        // The ends move in by 2 per row to follow the sloping sides: at y 58 the basket starts at
        // 13.6 and the line at 15.
        cairo_move_to(cr, 11 + i * 2, y);
        cairo_line_to(cr, 59 - i * 2, y);
    }
    for (int i = 1; i < 6; ++i) {
        // Five slats split the top edge of 54 and the bottom edge of 40 into six parts, about 9
        // and 6.7 wide.
        cairo_move_to(cr, 8 + i * 9, 34);
        cairo_line_to(cr, 15 + i * 6.7, 64);
    }
    // One stroke for the whole weave, so the translucent lines don't darken where they cross.
    cairo_stroke(cr);
    // The rim comes after the weave to cover the slats' upper ends.
    roundedRect(cr, 5, 30, 60, 7, 3.5);
    fillShaded(cr, 30, 37, Colour::hex(0xe8b46a), Colour::hex(0x5a3410), 1.6);
    auto arrow = [](cairo_t* x) {
        polygon(x, {{29, 4}, {41, 4}, {41, 14}, {49, 14}, {35, 28}, {21, 14}, {29, 14}});
    };
    // With no offset, the blurred copy shows evenly on all sides as a glow.
    softShadow(cr, arrow, 0, 0, 2, Colour::hex(0xfff4a0, 0.9));
    arrow(cr);
    fillShaded(cr, 4, 28, Colour::hex(0x5ed84a), Colour::hex(0x1a5a10), 1.6);
    out.write(c, "img/zelka/hetaojiepan.png");
}

// The line-elimination goal: a glowing beam with arrow heads at both ends across an orb.
void lineGoal(ArtWriter& out) {
    Canvas c(70, 70);
    cairo_t* cr = c.cr();
    auto orb = [](cairo_t* x) { circle(x, 35, 35, 24); };
    softShadow(cr, orb, 0, 2, 3, Colour::hex(0, 0.45));
    orb(cr);
    setRadial(
        cr, 28, 26, 2, 35, 35, 26,
        {{0, Colour::hex(0x9ae8ff)}, {0.55, Colour::hex(0x2a9ae0)}, {1, Colour::hex(0x0a3a8a)}});
    cairo_fill_preserve(cr);
    setColour(cr, Colour::hex(0x082a60));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    auto bar = [](cairo_t* x) {
        // Symmetric about y 35: the shaft runs from 30 to 40 and the heads from 24 to 46, the span
        // the gradient below uses.
        polygon(x, {{3, 35},
                    {15, 24},
                    {15, 30},
                    {55, 30},
                    {55, 24},
                    {67, 35},
                    {55, 46},
                    {55, 40},
                    {15, 40},
                    {15, 46}});
    };
    softShadow(cr, bar, 0, 0, 3, Colour::hex(0xffffff, 0.9));
    bar(cr);
    setLinear(
        cr, 0, 24, 0, 46,
        {{0, Colour::hex(0xffffff)}, {0.5, Colour::hex(0xfff6b0)}, {1, Colour::hex(0xffc830)}});
    cairo_fill_preserve(cr);
    setColour(cr, Colour::hex(0x8a5a00));
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    gloss(cr, 27, 19, 10, 5, 0.6);
    out.write(c, "img/zelka/line_xiaochu.png");
}

}  // namespace

void drawBoardPieces(ArtWriter& out) {
    walnut(out);
    walnutExit(out);
    lineGoal(out);
}

}  // namespace art
