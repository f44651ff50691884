// Jam: a glass jar with a checked lid; the jam that fills it from the bottom is a separate
// picture the jar crops; the goal icon is a full jar.
#include "tools/artgen/Canvas.h"
#include "tools/artgen/CellCreatureArt.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

const Colour kInk = Colour::hex(0x2a1406);
const Colour kJam = Colour::hex(0xc8204a);

void jarGlass(cairo_t* cr) {
    roundedRect(cr, 12, 24, 46, 42, 10);
}

// The jar over (optionally) its jam, in a 70-point cell.
void jar(cairo_t* cr, bool full) {
    jarGlass(cr);
    setColour(cr, Colour::hex(0xdff4ff, 0.35));
    cairo_fill(cr);
    if (full) {
        roundedRect(cr, 15, 34, 40, 29, 8);
        setLinear(cr, 0, 34, 0, 63, {{0, kJam.lighter(0.2)}, {1, kJam.darker(0.25)}});
        cairo_fill(cr);
    }
    jarGlass(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    gloss(cr, 22, 36, 4, 10, 0.7);
    roundedRect(cr, 14, 12, 42, 13, 4);
    fillShaded(cr, 12, 25, Colour::hex(0xe84a3a), kInk, 2);
    for (int i = 0; i < 5; ++i) {
        cairo_rectangle(cr, 16 + i * 8, 14, 4, 4);
        cairo_rectangle(cr, 20 + i * 8, 19, 4, 4);
    }
    setColour(cr, Colour::hex(0xffffff, 0.85));
    cairo_fill(cr);
}

}  // namespace

void drawJam(ArtWriter& out) {
    {
        Canvas c(70, 70);
        jar(c.cr(), false);
        out.write(c, "img/mark/jam1.png");
    }
    {
        Canvas c(70, 70);
        jar(c.cr(), true);
        out.write(c, "img/mark/jam2.png");
    }
    // The filling: 62.4 percent of its height is the jar's glass from its bottom.
    Canvas c(40, 70);
    roundedRect(c.cr(), 0, 24, 40, 44, 8);
    setLinear(c.cr(), 0, 24, 0, 68, {{0, kJam.lighter(0.25).alpha(0.9)}, {1, kJam.darker(0.2)}});
    cairo_fill(c.cr());
    out.write(c, "img/mark/jam_jindu.png");
}

}  // namespace art
