// What breaking leaves for a moment: splinters of crates, torn web strands, pieces of
// mushroom caps, rainbow sparks and the shards of an ice block, five or six frames in a row.
#include <cmath>

#include "tools/artgen/Families.h"
#include "tools/artgen/Paint.h"
#include "tools/artgen/Sheet.h"

namespace art {

namespace {

// Pieces of `colour` thrown out from the centre and turning as they fly.
void shards(cairo_t* cr, double c, double t, int count, double reach, double size,
            const Colour& colour, const Colour& line) {
    for (int i = 0; i < count; ++i) {
        double a = i * 2 * M_PI / count + 0.4, d = 6 + reach * t;
        Saved keep(cr);
        cairo_translate(cr, c + d * std::cos(a), c + d * std::sin(a) + 10 * t * t);
        cairo_rotate(cr, a + t * 3);
        polygon(cr, {{-size, -size / 2}, {size, -size / 3}, {size / 2, size / 2}});
        setColour(cr, colour.alpha(1 - 0.6 * t));
        cairo_fill_preserve(cr);
        setColour(cr, line.alpha(1 - 0.6 * t));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

void strip(ArtWriter& out, int frames, const char* name,
           const std::function<void(cairo_t*, double)>& frame) {
    SheetLayout layout{70, 70, frames, frames};
    Canvas c(layout.width(), layout.height());
    drawSheet(c, layout, [&](cairo_t* cr, int, double t) { frame(cr, t); });
    out.write(c, name);
}

// A crate's splinters; the still pictures of the middle layers are one moment of it.
void crateBreak(ArtWriter& out, int layers, int frames, const char* name) {
    Colour wood = Colour::hex(0xc98a45).darker(0.05 * layers);
    auto draw = [wood](cairo_t* cr, double t) {
        shards(cr, 35, t, 7, 22, 8, wood, Colour::hex(0x4a2608));
        shards(cr, 35, t * 0.8, 4, 14, 5, Colour::hex(0x8a96a8), Colour::hex(0x2a3040));
    };
    if (frames > 1) {
        strip(out, frames, name, draw);
        return;
    }
    Canvas c(70, 70);
    draw(c.cr(), 0.35);
    out.write(c, name);
}

// Web strands snap and curl away from the centre.
void webBreak(ArtWriter& out, int layers, const char* name) {
    strip(out, 5, name, [layers](cairo_t* cr, double t) {
        setColour(cr, Colour::hex(0xf4f8ff, 1 - 0.8 * t));
        cairo_set_line_width(cr, 1.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        int strands = layers == 2 ? 12 : 8;
        for (int i = 0; i < strands; ++i) {
            double a = i * 2 * M_PI / strands, d0 = 8 + 18 * t, d1 = d0 + 14 * (1 - t) + 4;
            double x0 = 35 + d0 * std::cos(a), y0 = 35 + d0 * std::sin(a);
            double x1 = 35 + d1 * std::cos(a + 0.5 * t), y1 = 35 + d1 * std::sin(a + 0.5 * t);
            cairo_move_to(cr, x0, y0);
            cairo_curve_to(cr, x0 + 4, y0 - 4, x1 - 4, y1 + 4, x1, y1);
        }
        cairo_stroke(cr);
    });
}

void moguBreak(ArtWriter& out, bool red, const char* name) {
    Colour cap = red ? Colour::hex(0xe8403a) : Colour::hex(0xb0242a);
    strip(out, 5, name, [cap](cairo_t* cr, double t) {
        shards(cr, 35, t, 6, 22, 9, cap, Colour::hex(0x5a0a0a));
        for (int i = 0; i < 4; ++i) {
            double a = i * M_PI / 2 + 0.8, d = 4 + 18 * t;
            circle(cr, 35 + d * std::cos(a), 35 + d * std::sin(a), 3.5 * (1 - t) + 1);
            setColour(cr, Colour::hex(0xfff8f0, 1 - t));
            cairo_fill(cr);
        }
    });
}

// Rainbow sparks; the gem's shell breaks into pale crystal shards first.
void rainbowBreak(ArtWriter& out, bool shell, const char* name) {
    strip(out, 5, name, [shell](cairo_t* cr, double t) {
        if (shell) {
            shards(cr, 35, t, 6, 24, 9, Colour::hex(0xd8f4ff), Colour::hex(0x3a7aa0));
        }
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4, d = 6 + 26 * t;
            sparkle(cr, 35 + d * std::cos(a), 35 + d * std::sin(a), 7 * (1 - t) + 2,
                    hue(i * 45, 0.6).alpha(1 - 0.7 * t));
        }
    });
}

// Ice shards of a block, six frames of 90 points.
void blockBreak(ArtWriter& out) {
    SheetLayout layout{90, 90, 6, 6};
    Canvas c(layout.width(), layout.height());
    drawSheet(c, layout, [](cairo_t* cr, int, double t) {
        shards(cr, 45, t, 8, 30, 10, Colour::hex(0xbff0ff), Colour::hex(0x1a6a9a));
        sparkle(cr, 45, 45, 16 * (1 - t) + 2, Colour::hex(0xffffff));
    });
    out.write(c, "img/eff/blockbreak.png");
}

}  // namespace

void drawCoverBreaks(ArtWriter& out) {
    crateBreak(out, 1, 5, "img/eff/s1_destroy_effect.png");
    crateBreak(out, 2, 1, "img/eff/s2_destroy_effect.png");
    crateBreak(out, 3, 1, "img/eff/s3_destroy_effect.png");
    crateBreak(out, 4, 5, "img/eff/s4_destroy_effect.png");
    crateBreak(out, 5, 1, "img/eff/s5_destroy_effect.png");
    webBreak(out, 1, "img/eff/s6_destroy_effect.png");
    webBreak(out, 2, "img/eff/s7_destroy_effect.png");
    moguBreak(out, true, "img/eff/m1_destroy_effect.png");
    moguBreak(out, false, "img/eff/m2_destroy_effect.png");
    rainbowBreak(out, false, "img/rainbow/mark_rainbow_1_destory.png");
    rainbowBreak(out, false, "img/rainbow/mark_rainbow_2_destory.png");
    rainbowBreak(out, true, "img/rainbow/mark_rainbow_gem_2_destory.png");
    blockBreak(out);
}

}  // namespace art
