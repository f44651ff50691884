// The ranking panel: its two boards, the places' frames and name plates, the "me" tag, the fold
// and expand buttons, the loading sign, the no-internet and not-ranked notices, the big list's
// rows and badge (the medals are the friends list's).
#include <cmath>
#include <string>

#include "tools/artgen/Families.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

// Paints the pictures of the ranking panel and writes each to its own file. The entry point at the
// end calls one helper for each kind of picture, and every helper makes its own canvas, so the
// calls do not depend on each other's order. What they share is the wood and cream colours and the
// text style that boards, tag and notices use for their words.
const Colour kWood = Colour::hex(0x6a3a16);
const Colour kCream = Colour::hex(0xfff4d8);

TextStyle label(double size, uint32_t top, uint32_t bottom) {
    TextStyle style;
    style.size = size;
    style.fill = {{0, Colour::hex(top)}, {1, Colour::hex(bottom)}};
    style.outline = kWood;
    // The outline grows with the type: about 4.8 units at size 34 and 2.1 at size 15.
    style.outlineWidth = size * 0.14;
    style.shadow = false;
    return style;
}

// A wooden board with a cream face whose top edge carries a title band.
void board(ArtWriter& out, int w, int h, const std::string& title, const std::string& name) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    // The board is made 40 units taller than the canvas on purpose: its lower border and round
    // corners fall outside, so only the top looks finished and the sides run straight off the
    // bottom edge.
    roundedRect(cr, 2, 2, w - 4, h + 40, 30);
    setLinear(cr, 0, 0, 0, h, {{0, Colour::hex(0xc98a52)}, {1, Colour::hex(0x8a4f24)}});
    cairo_fill_preserve(cr);
    setColour(cr, kWood);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The face starts 18 units in and also runs past the bottom, so that no wooden strip closes it
    // there.
    roundedRect(cr, 18, 18, w - 36, h, 22);
    setLinear(cr, 0, 18, 0, h, {{0, kCream}, {1, Colour::hex(0xffe2a8)}});
    cairo_fill(cr);
    gloss(cr, w * 0.3, 30, w * 0.25, 10, 0.45);
    if (!title.empty()) drawText(cr, title, w / 2.0, 46, label(34, 0xfff6a0, 0xff9a1a));
    out.write(c, name);
}

void frame(ArtWriter& out) {
    Canvas c(118, 152);
    cairo_t* cr = c.cr();
    roundedRect(cr, 4, 4, 110, 144, 18);
    fillShaded(cr, 4, 148, Colour::hex(0xffd88a), kWood, 3);
    // The light window is 90 units square and ends at y 104, which leaves 44 units of the frame
    // free beneath it.
    roundedRect(cr, 14, 14, 90, 90, 12);
    setColour(cr, Colour::hex(0xfffbee));
    cairo_fill(cr);
    out.write(c, "img/rank/frame.png");
}

void plate(ArtWriter& out, int w, int h, uint32_t colour, const std::string& name) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    // Half the height as radius turns the plate into a pill at any size; 124 by 32 gives a radius
    // of 14.
    roundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2.0);
    fillShaded(cr, 2, h - 2, Colour::hex(colour), kWood, 2);
    gloss(cr, w / 2.0, h * 0.3, w * 0.35, h * 0.12, 0.4);
    out.write(c, name);
}

void meTag(ArtWriter& out) {
    Canvas c(44, 28);
    cairo_t* cr = c.cr();
    roundedRect(cr, 2, 2, 40, 24, 10);
    fillShaded(cr, 2, 26, Colour::hex(0xe84040), kWood, 2);
    drawText(cr, "ME", 22, 14, label(15, 0xffffff, 0xfff0c0));
    out.write(c, "img/rank/me.png");
}

// A round button with an arrow pointing the way its board will move.
void arrowButton(ArtWriter& out, bool up, const std::string& stem) {
    // Each call writes two files of the same shape: the normal face, and a darker one with "_p"
    // added to the stem.
    for (bool pressed : {false, true}) {
        Canvas c(84, 52);
        cairo_t* cr = c.cr();
        roundedRect(cr, 3, 3, 78, 46, 23);
        Colour face = Colour::hex(pressed ? 0x3a8a2a : 0x5cc040);
        fillShaded(cr, 3, 49, face, kWood, 3);
        // The tip is above the base for up (14 against 36) and below it for down (38 against 16),
        // so both arrows are 22 units tall.
        double tip = up ? 14 : 38, base = up ? 36 : 16;
        polygon(cr, {{42, tip}, {58, base}, {26, base}});
        setColour(cr, Colour::hex(0xffffff));
        cairo_fill(cr);
        out.write(c, stem + (pressed ? "_p.png" : ".png"));
    }
}

// Eight dots of fading strength around a circle; the panel turns it while the list loads.
void loadingSign(ArtWriter& out) {
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 8; ++i) {
        // Sine for x and minus cosine for y start the dots at the top and run them clockwise. From
        // first to last the radius grows from 3 to 7.2 and the opacity from 0.25 to 0.95, so each
        // dot needs its own fill.
        double a = i * M_PI / 4;
        circle(cr, 32 + 22 * std::sin(a), 32 - 22 * std::cos(a), 3 + i * 0.6);
        setColour(cr, Colour::hex(0xe07a1a, 0.25 + i * 0.1));
        cairo_fill(cr);
    }
    out.write(c, "img/rank/loading.png");
}

void notice(ArtWriter& out, int w, int h, const std::string& text, const std::string& name) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    roundedRect(cr, 3, 3, w - 6, h - 6, 18);
    fillShaded(cr, 3, h - 3, Colour::hex(0xfff0c8), kWood, 3);
    // The type follows the height: about 35 for the notice of 110 units and 23 for the one of 72.
    drawText(cr, text, w / 2.0, h / 2.0, label(h * 0.32, 0xffffff, 0xffd45a));
    out.write(c, name);
}

void badge(ArtWriter& out) {
    Canvas c(46, 46);
    cairo_t* cr = c.cr();
    circle(cr, 23, 23, 20);
    fillShaded(cr, 3, 43, Colour::hex(0x4aa0e0), kWood, 2.5);
    gloss(cr, 23, 13, 12, 5, 0.5);
    out.write(c, "img/rank/yuan.png");
}

void rowBar(ArtWriter& out) {
    Canvas c(600, 63);
    cairo_t* cr = c.cr();
    roundedRect(cr, 4, 4, 592, 55, 16);
    fillShaded(cr, 4, 59, Colour::hex(0xfff6dc), Colour::hex(0xd8a060), 2);
    out.write(c, "img/rank/bar_bg.png");
}

}  // namespace

void drawRankPanel(ArtWriter& out) {
    board(out, 640, 314, "", "img/rank/small_bg.png");
    board(out, 640, 446, "Ranking", "img/rank/big_bg.png");
    frame(out);
    plate(out, 124, 32, 0x8a5a2a, "img/rank/plate.png");
    meTag(out);
    arrowButton(out, true, "img/rank/btn_zhankai");
    arrowButton(out, false, "img/rank/btn_zhedie");
    loadingSign(out);
    notice(out, 360, 110, "No connection", "img/rank/no_internet.png");
    notice(out, 100, 72, "No rank", "img/rank/npm.png");
    // Same 100 by 72 size as the "No rank" notice above; keep the two equal if either changes.
    plate(out, 100, 72, 0xffb040, "img/rank/pm.png");
    badge(out);
    rowBar(out);
}

}  // namespace art
