// The moving pictures of a level's end: the meteor and snow of the bonus, the sunburst behind
// its banner, the lightning of a start, confetti, the mascot with its bubble and the rank badge.
#include <cmath>
#include <string>

#include "tools/artgen/Families.h"
#include "tools/artgen/FruitDesign.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

// The meteor and sunburst need no ink; this brown draws the mascot's face, the bubble's rim and
// the badge's disc.
const Colour kWoodLine = Colour::hex(0x4a2410);

// The head sits at the left edge (the sprite's anchor); the tail trails to the right, towards
// where the meteor came from.
void meteor(ArtWriter& out) {
    Canvas c(180, 44);
    cairo_t* cr = c.cr();
    // The tail narrows from 28 points high at the head to 4 at the right edge. Its gradient runs
    // along x only and reaches zero alpha at x = 180, the canvas edge, so the tail never ends in a
    // visible cut.
    cairo_move_to(cr, 22, 8);
    cairo_line_to(cr, 180, 20);
    cairo_line_to(cr, 180, 24);
    cairo_line_to(cr, 22, 36);
    cairo_close_path(cr);
    setLinear(cr, 20, 0, 180, 0,
              {{0, Colour::hex(0xfff6c0, 0.95)},
               {0.4, Colour::hex(0xffa020, 0.6)},
               {1, Colour::hex(0xff5010, 0)}});
    cairo_fill(cr);
    // Drawn after the tail to cover its blunt end: those corners lie 14 from the centre, inside
    // the radius of 16.
    circle(cr, 22, 22, 16);
    setRadial(
        cr, 22, 22, 2, 22, 22, 16,
        {{0, Colour::hex(0xffffff)}, {0.5, Colour::hex(0xfff080)}, {1, Colour::hex(0xff8a00, 0)}});
    cairo_fill(cr);
    out.write(c, "img/eff/liuxing.png");
}

void sunburst(ArtWriter& out) {
    Canvas c(520, 520);
    cairo_t* cr = c.cr();
    raysPath(cr, 260, 260, 260, 24, 0.6);
    // The outer radius is half the canvas, so the rays have faded to nothing where the picture
    // stops.
    setRadial(cr, 260, 260, 10, 260, 260, 260,
              {{0, Colour::hex(0xfffbe0, 0.95)},
               {0.5, Colour::hex(0xffc040, 0.5)},
               {1, Colour::hex(0xff8a00, 0)}});
    cairo_fill(cr);
    out.write(c, "img/eff/happy_time_bg.png");
}

// Four frames of a lightning flash, growing and fading.
void lightning(ArtWriter& out) {
    for (int f = 0; f < 4; ++f) {
        Canvas c(120, 160);
        cairo_t* cr = c.cr();
        // Frame 0 has scale 0.6 at full strength, frame 3 scale 1.05 at alpha 0.4. At 1.05 the
        // bolt, 148 units tall, takes about 155 of the 160 points, so a larger step would clip it.
        double grow = 0.6 + 0.15 * f, fade = 1.0 - 0.2 * f;
        // Moving the origin to the centre before scaling makes the bolt grow about its middle.
        // Each frame has a new canvas, so the transform does not add up.
        cairo_translate(cr, 60, 80);
        cairo_scale(cr, grow, grow);
        auto bolt = [](cairo_t* x) {
            polygon(x, {{8, -74}, {-30, 6}, {-4, 6}, {-16, 74}, {32, -14}, {6, -14}, {20, -74}});
        };
        softShadow(cr, bolt, 0, 0, 8, Colour::hex(0xfff080, 0.8 * fade));
        bolt(cr);
        setLinear(cr, 0, -74, 0, 74,
                  {{0, Colour::hex(0xffffff, fade)}, {1, Colour::hex(0xffd23c, fade)}});
        cairo_fill(cr);
        out.write(c, "img/armature/shandian_" + std::to_string(f) + ".png");
    }
}

void particles(ArtWriter& out) {
    {
        Canvas c(24, 24);
        circle(c.cr(), 12, 12, 10);
        setRadial(c.cr(), 12, 12, 1, 12, 12, 10,
                  {{0, Colour::hex(0xffffff)}, {1, Colour::hex(0xffffff, 0)}});
        cairo_fill(c.cr());
        out.write(c, "img/eff/snow.png");
    }
    const uint32_t colours[] = {0xff4a6a, 0x46c0ff, 0xffd23c};
    // The limit matches the length of the colour list, so change both together. File numbers start
    // at 1: index 0 writes caitiao1.
    for (int i = 0; i < 3; ++i) {
        Canvas c(18, 12);
        roundedRect(c.cr(), 1, 1, 16, 10, 2);
        setColour(c.cr(), Colour::hex(colours[i]));
        cairo_fill(c.cr());
        out.write(c, "img/eff/caitiao/caitiao" + std::to_string(i + 1) + ".png");
    }
}

// The orchard's mascot: a round apple with a face and a leaf.
void mascot(ArtWriter& out) {
    Canvas c(170, 190);
    cairo_t* cr = c.cr();
    drawFruit(cr, 6, 85, 105, 150);
    // The eyes stand 23 to either side of the fruit's x of 85. Both highlights shift right by the
    // same 2.5, which keeps the gaze in one direction.
    for (double x : {62.0, 108.0}) {
        ellipse(cr, x, 100, 8, 11);
        setColour(cr, kWoodLine);
        cairo_fill(cr);
        circle(cr, x + 2.5, 96, 3);
        setColour(cr, Colour::hex(0xffffff));
        cairo_fill(cr);
    }
    // Cairo's y axis points down, so angles from 0.15 to 0.85 pi pass through the bottom of the
    // circle and give a smile.
    cairo_arc(cr, 85, 118, 16, 0.15 * M_PI, 0.85 * M_PI);
    setColour(cr, kWoodLine);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    out.write(c, "img/win/duzi.png");
}

void speechBubble(ArtWriter& out) {
    Canvas c(300, 150);
    cairo_t* cr = c.cr();
    auto shape = [](cairo_t* x) {
        roundedRect(x, 6, 6, 288, 110, 30);
        polygon(x, {{60, 110}, {40, 146}, {100, 110}});
    };
    softShadow(cr, shape, 0, 3, 4, Colour::hex(0, 0.4));
    shape(cr);
    setColour(cr, Colour::hex(0xffffff));
    // Preserving the path leaves it for the stroke below; a plain fill would clear it and no rim
    // would be drawn.
    cairo_fill_preserve(cr);
    setColour(cr, kWoodLine);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    out.write(c, "img/win/huihua.png");
}

void badge(ArtWriter& out) {
    {
        Canvas c(130, 130);
        cairo_t* cr = c.cr();
        starPath(cr, 65, 65, 12, 62, 50);
        // The shading range is the star's own extent, 65 minus and plus 62; the disc below uses 65
        // minus and plus 40. Change a radius and its range together.
        fillShaded(cr, 3, 127, Colour::hex(0x3a9ae8), Colour::hex(0xffffff), 3);
        circle(cr, 65, 65, 40);
        fillShaded(cr, 25, 105, Colour::hex(0xffd23c), kWoodLine, 2.5);
        out.write(c, "img/win/quanqiu.png");
    }
    Canvas c(200, 200);
    raysPath(c.cr(), 100, 100, 100, 12, 0.5);
    setRadial(c.cr(), 100, 100, 5, 100, 100, 100,
              {{0, Colour::hex(0xffffff, 0.9)}, {1, Colour::hex(0x80c8ff, 0)}});
    cairo_fill(c.cr());
    out.write(c, "img/win/quanqiu_gm.png");
}

void updatePanel(ArtWriter& out) {
    Canvas c(420, 180);
    cairo_t* cr = c.cr();
    roundedRect(cr, 6, 6, 408, 168, 26);
    fillShaded(cr, 6, 174, Colour::hex(0x3a9ae8), Colour::hex(0xffffff), 4);
    TextStyle style;
    style.size = 34;
    style.fill = {{0, Colour::hex(0xffffff)}, {1, Colour::hex(0xe0f0ff)}};
    style.outline = Colour::hex(0x0a2a5a);
    style.outlineWidth = 4;
    // The words become part of the picture, so another wording or language needs a new image. x =
    // 210 is the middle of the panel.
    drawText(cr, "A new version is ready", 210, 60, style);
    out.write(c, "img/win/update.png");
}

// The round plate a prop count or a "no prop" mark sits on.
void plates(ArtWriter& out) {
    {
        Canvas c(48, 48);
        circle(c.cr(), 24, 24, 21);
        fillShaded(c.cr(), 3, 45, Colour::hex(0xe83a3a), Colour::hex(0xffffff), 2.5);
        out.write(c, "img/useout/count_bg.png");
    }
    {
        Canvas c(220, 220);
        circle(c.cr(), 110, 110, 104);
        setRadial(c.cr(), 110, 110, 10, 110, 110, 104,
                  {{0, Colour::hex(0xfff6c0, 0.9)}, {1, Colour::hex(0xffc040, 0)}});
        cairo_fill(c.cr());
        out.write(c, "img/useout/bg.png");
    }
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    circle(cr, 32, 32, 26);
    setColour(cr, Colour::hex(0xe83a3a));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    // The bar's ends lie about 25.5 from the centre, within the ring's stroke (22.5 to 29.5), so
    // they merge with it. Colour and line width carry over from the ring.
    cairo_move_to(cr, 14, 50);
    cairo_line_to(cr, 50, 14);
    cairo_stroke(cr);
    out.write(c, "img/useout/noicon.png");
}

}  // namespace

void drawDialogEffects(ArtWriter& out) {
    meteor(out);
    sunburst(out);
    // The lightning frames are written from inside this callback, unlike the other pictures, which
    // go straight to the writer.
    out.sheet("img/armature/shandian0", [&out] { lightning(out); });
    particles(out);
    mascot(out);
    speechBubble(out);
    badge(out);
    updatePanel(out);
    plates(out);
}

}  // namespace art
