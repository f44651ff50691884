// The busy spinner and its caption, the tutorial's pointing finger, and the offline notice.
#include <cmath>
#include <string>

#include "tools/artgen/Families.h"
#include "tools/artgen/FruitDesign.h"
#include "tools/artgen/Paint.h"
#include "tools/artgen/Sheet.h"

namespace art {

namespace {

const Colour kInk = Colour::hex(0x2a1406);

// 8 frames of 100 x 100 in two rows of four: a ring of fruits with a light running round.
void spinner(ArtWriter& out) {
    SheetLayout layout{100, 100, 8, 4};
    Canvas c(layout.width(), layout.height());
    drawSheet(c, layout, [](cairo_t* cr, int frame, double) {
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4 - M_PI / 2;
            int lag = (frame - i + 8) % 8;
            double size = lag == 0 ? 30 : lag == 1 ? 26 : 22;
            double x = 50 + 34 * std::cos(a), y = 50 + 34 * std::sin(a);
            if (lag == 0) {
                softShadow(
                    cr, [x, y](cairo_t* s) { circle(s, x, y, 14); }, 0, 0, 4,
                    Colour::hex(0xfff4a0, 0.9));
            }
            drawFruit(cr, 1 + i % 6, x, y, size);
        }
    });
    out.write(c, "img/loading.png");
}

// White to gold lettering with a dark outline, for captions on busy and notice pictures.
TextStyle captionStyle(double size) {
    TextStyle style;
    style.size = size;
    style.fill = {{0, Colour::hex(0xffffff)}, {1, Colour::hex(0xffe08a)}};
    style.outline = kInk;
    style.outlineWidth = 2;
    style.shadow = false;
    return style;
}

// 3 frames of 160 x 24 stacked: "Loading" with one, two and three dots.
void spinnerText(ArtWriter& out) {
    Canvas c(160, 72);
    cairo_t* cr = c.cr();
    TextStyle style = captionStyle(18);
    auto [w, h] = textSize(cr, "Loading...", style);
    (void)h;
    for (int i = 0; i < 3; ++i) {
        std::string text = "Loading" + std::string(size_t(i + 1), '.');
        auto [tw, th] = textSize(cr, text, style);
        (void)th;
        drawText(cr, text, 80 - (w - tw) / 2, 12 + 24 * i, style);
    }
    out.write(c, "img/loading_text.png");
}

// A white glove pointing up and to the left, its fingertip at (0, 0).
void glove(cairo_t* cr) {
    auto shape = [](cairo_t* x) {
        roundedRect(x, -8, -2, 16, 44, 8);    // index finger
        roundedRect(x, -10, 26, 42, 40, 14);  // palm and folded fingers
        ellipse(x, -10, 44, 9, 14);           // thumb
    };
    softShadow(cr, shape, 2, 4, 3, Colour::hex(0, 0.4));
    shape(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    setLinear(cr, -20, 0, 32, 0, {{0, Colour::hex(0xffffff)}, {1, Colour::hex(0xd8dcea)}});
    cairo_fill(cr);
    setColour(cr, Colour::hex(0xa8acc0));
    cairo_set_line_width(cr, 1.6);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 6 + i * 9, 30);
        cairo_line_to(cr, 6 + i * 9, 40);
    }
    cairo_stroke(cr);
    roundedRect(cr, -10, 60, 42, 10, 4);
    fillShaded(cr, 60, 70, Colour::hex(0x3a9ae8), kInk, 2);
}

// Frames at (0, 0), (120, 0), (240, 0) and (0, 95), each 120 x 95: the finger rests, presses
// and lifts while rings spread from its tip.
void finger(ArtWriter& out) {
    SheetLayout layout{120, 95, 4, 3};
    Canvas c(360, 190);
    const double press[4] = {0, 4, 3, 0};
    const double ring[4] = {0, 8, 16, 24};
    drawSheet(c, layout, [&](cairo_t* cr, int i, double) {
        const double tipX = 30, tipY = 18;
        if (ring[i] > 0) {
            circle(cr, tipX, tipY, ring[i]);
            setColour(cr, Colour::hex(0xffffff, 1 - ring[i] / 30));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        cairo_translate(cr, tipX + press[i] * 0.5, tipY + press[i]);
        cairo_rotate(cr, -0.5);
        glove(cr);
    });
    out.write(c, "img/finger_eff.png");
}

}  // namespace

// The notice a payment without network shows for a moment: a dark rounded plate with two lines.
void offlineHint(ArtWriter& out) {
    Canvas c(420, 120);
    cairo_t* cr = c.cr();
    roundedRect(cr, 4, 4, 412, 112, 24);
    setColour(cr, Colour::hex(0x2a1406, 0.85));
    cairo_fill_preserve(cr);
    setColour(cr, Colour::hex(0xffe08a));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    TextStyle style = captionStyle(30);
    drawText(cr, "No network", 210, 44, style);
    style.size = 20;
    drawText(cr, "Connect and try again", 210, 86, style);
    out.write(c, "img/hit_offline.png");
}

void drawBusyAndGuide(ArtWriter& out) {
    spinner(out);
    spinnerText(out);
    finger(out);
    offlineHint(out);
}

}  // namespace art
