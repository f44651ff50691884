// Word buttons, icon buttons, panels, banners and text files of the meta screens.
#include "tools/artgen/MetaPaint.h"

#include <vector>

namespace art {

namespace {
// Shared painters for the button, panel, banner and dot pictures. Each makes a Canvas of the
// requested size, builds the picture from the back to the front and hands it to the ArtWriter
// under the caller's name. Sizes are taken from the width and height given, with small fixed
// margins that leave room for rims and shadows. writeText sends plain text through the same
// writer.
const Colour kRim = Colour::hex(0x5a2c0e);
}  // namespace

// The outline grows with the letters, at a seventh of the size: 3 for a size of 21.
TextStyle captionStyle(double size) {
    TextStyle style;
    style.size = size;
    style.fill = {{0, Colour::hex(0xffffff)}, {1, Colour::hex(0xfff2c0)}};
    style.outline = Colour::hex(0x3a1a06);
    style.outlineWidth = size / 7;
    style.shadow = true;
    return style;
}

void wordButton(ArtWriter& out, const std::string& name, int w, int h, const Colour& base,
                const std::string& text, double textSize) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const double r = (h - 8) / 2.0;
    // The shadow repeats the outline of the body below, moved down by 3, so the two shapes must be
    // changed together. The body ends 6 above the lower edge to leave it room.
    softShadow(
        cr, [&](cairo_t* x) { roundedRect(x, 4, 4, w - 8, h - 10, r); }, 0, 3, 3,
        Colour::hex(0, 0.4));
    roundedRect(cr, 4, 4, w - 8, h - 10, r);
    fillShaded(cr, 4, h - 6, base, kRim, 3);
    gloss(cr, w / 2.0, h * 0.3, w * 0.38, h * 0.16, 0.55);
    drawText(cr, text, w / 2.0, h / 2.0 - 2, captionStyle(textSize));
    out.write(c, name);
}

void iconButton(ArtWriter& out, const std::string& name, int size, const Colour& base,
                const IconAt& icon) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    // A size of 92 gives a centre of 46 and a radius of 41.
    const double m = size / 2.0, r = size / 2.0 - 5;
    softShadow(
        cr, [&](cairo_t* x) { circle(x, m, m, r); }, 0, 3, 3, Colour::hex(0, 0.4));
    circle(cr, m, m, r);
    fillShaded(cr, m - r, m + r, base, kRim, 3);
    gloss(cr, m, m - r * 0.45, r * 0.6, r * 0.3, 0.5);
    // Painted after the gloss so the shine does not cover it. The icon's radius is 0.62 of the
    // disc's, here 25.42.
    icon(cr, m, m + 2, r * 0.62);
    out.write(c, name);
}

void panelPicture(ArtWriter& out, const std::string& name, int w, int h, const Colour& fill) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    softShadow(
        cr, [&](cairo_t* x) { roundedRect(x, 6, 6, w - 12, h - 14, 26); }, 0, 4, 5,
        Colour::hex(0, 0.4));
    roundedRect(cr, 6, 6, w - 12, h - 14, 26);
    setColour(cr, kRim);
    cairo_fill(cr);
    // This second, smaller shape lies 8 inside the first on each side, and what remains visible of
    // the first is the rim.
    roundedRect(cr, 14, 14, w - 28, h - 30, 20);
    setLinear(cr, 0, 14, 0, h - 16, {{0, fill.lighter(0.35)}, {1, fill}});
    cairo_fill(cr);
    out.write(c, name);
}

void banner(ArtWriter& out, const std::string& name, int w, int h, const Colour& base,
            const std::string& text, double textSize) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    roundedRect(cr, 4, 4, w - 8, h - 8, h / 3.0);
    setLinear(cr, 0, 4, 0, h - 4, {{0, base.lighter(0.25).alpha(0.92)}, {1, base.alpha(0.92)}});
    // Keeps the path for the white outline stroked below.
    cairo_fill_preserve(cr);
    setColour(cr, Colour::hex(0xffffff, 0.8));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    drawText(cr, text, w / 2.0, h / 2.0, captionStyle(textSize));
    out.write(c, name);
}

void softDot(ArtWriter& out, const std::string& name, int size, const Colour& colour) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double m = size / 2.0;
    circle(cr, m, m, m);
    // The middle stop scales the colour's own alpha, so a half transparent colour fades from 0.5
    // through 0.3 to 0.
    setRadial(cr, m, m, 0, m, m, m,
              {{0, colour}, {0.5, colour.alpha(colour.a * 0.6)}, {1, colour.alpha(0)}});
    cairo_fill(cr);
    out.write(c, name);
}

// Copies the characters as they are, without a terminating zero, so empty text gives an empty byte
// list.
void writeText(ArtWriter& out, const std::string& name, const std::string& text) {
    out.writeBytes(std::vector<unsigned char>(text.begin(), text.end()), name);
}

}  // namespace art
