// The praise words shown when a star of the score bar is reached.
#include <cmath>

#include "tools/artgen/Families.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

// Turns a word and its three colours into a picture sized to fit the word. praise measures the
// text first, makes a canvas with margins around it, then paints a burst of light, the word and
// three sparkles in that order.
struct Praise {
    const char* text;
    const char* file;
    uint32_t top, bottom, outline;
};

void praise(ArtWriter& out, const Praise& p) {
    TextStyle style;
    style.size = 64;
    style.fill = {{0, Colour::hex(p.top)}, {1, Colour::hex(p.bottom)}};
    style.outline = Colour::hex(p.outline);
    style.outlineWidth = 4;
    style.rim = Colour::hex(0xffffff);
    style.rimWidth = 3;
    // Measuring needs a context before the real canvas size is known, so a single pixel serves.
    Canvas probe(1, 1);
    auto [w, h] = textSize(probe.cr(), p.text, style);
    // Leaves about 30 at the sides and 25 above and below, room for the 7 of outline and rim and
    // for the shadow.
    int width = int(w) + 60, height = int(h) + 50;
    Canvas c(width, height);
    cairo_t* cr = c.cr();
    // A burst of light behind the word.
    Saved keep(cr);
    ellipse(cr, width / 2.0, height / 2.0, width / 2.0 - 4, height / 2.0 - 4);
    // The glow fades out at half the height, so on a wide word it stays a round patch in the
    // middle of the ellipse.
    setRadial(cr, width / 2.0, height / 2.0, 0, width / 2.0, height / 2.0, height / 2.0,
              {{0, Colour::hex(p.top, 0.5)}, {1, Colour::hex(p.top, 0)}});
    cairo_fill(cr);
    drawText(cr, p.text, width / 2.0, height / 2.0, style);
    sparkle(cr, 26, 20, 14, Colour::hex(0xffffff));
    sparkle(cr, width - 24.0, height - 22.0, 11, Colour::hex(0xfff4b0));
    sparkle(cr, width - 40.0, 16, 8, Colour::hex(0xffffff));
    out.write(c, p.file);
}

}  // namespace

void drawPraise(ArtWriter& out) {
    praise(out, {"Great!", "img/eff/great.png", 0xfff27a, 0xff9a1a, 0x7a2a00});
    praise(out, {"Excellent!", "img/eff/excellent.png", 0xb8ffb0, 0x2ac24a, 0x0a4a1a});
    praise(out, {"Amazing!", "img/eff/amazing.png", 0xffc8f0, 0xd02ad8, 0x4a0a5a});
}

}  // namespace art
