// The small widgets of the head-up display: goal slots and ticks, star marks and their glow,
// round buttons, prop slots and badges, counter titles and the swap prompts.
#include <cmath>
#include <string>

#include "tools/artgen/Families.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

// Paints the small pictures of the head-up display, each on its own Canvas that is written out as
// one PNG. Variants of one widget, lit or unlit, pressed or not, come from the same code with a
// flag, so their outlines match when one replaces another. rays makes both glows, roundButton
// takes its symbol as a function, and word writes the titles and prompts. drawHudWidgets runs all
// the painters.
const Colour kWoodLine = Colour::hex(0x4a2410);
const Colour kCream = Colour::hex(0xfff1cf);
const Colour kGold = Colour::hex(0xffd23c);

void goalSlot(ArtWriter& out) {
    {
        Canvas c(90, 90);
        cairo_t* cr = c.cr();
        roundedRect(cr, 3, 3, 84, 84, 22);
        setLinear(cr, 0, 3, 0, 87,
                  {{0, Colour::hex(0x3a1c08, 0.55)}, {1, Colour::hex(0x3a1c08, 0.3)}});
        cairo_fill_preserve(cr);
        setColour(cr, Colour::hex(0xffe8b0, 0.5));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        out.write(c, "img/hud/shouji_bg.png");
    }
    {
        Canvas c(78, 78);
        cairo_t* cr = c.cr();
        softShadow(
            cr, [](cairo_t* x) { circle(x, 39, 39, 35); }, 0, 2, 3, Colour::hex(0, 0.45));
        circle(cr, 39, 39, 36);
        setColour(cr, kWoodLine);
        cairo_fill(cr);
        circle(cr, 39, 39, 33);
        // The small circle lies up and to the left inside the large one, which puts the light
        // there. It has to stay inside, or the gradient would no longer cover the whole disc.
        setRadial(cr, 32, 28, 4, 39, 39, 36,
                  {{0, Colour::hex(0xffffff)}, {1, Colour::hex(0xf2d8a0)}});
        cairo_fill(cr);
        circle(cr, 39, 39, 27);
        setColour(cr, Colour::hex(0xe0bc78, 0.5));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        out.write(c, "img/hud/shouji_pai.png");
    }
    Canvas c(38, 38);
    cairo_t* cr = c.cr();
    softShadow(
        cr, [](cairo_t* x) { circle(x, 19, 19, 16); }, 0, 1.5, 2, Colour::hex(0, 0.5));
    circle(cr, 19, 19, 16);
    setRadial(
        cr, 14, 12, 1, 19, 19, 17,
        {{0, Colour::hex(0xa8f07a)}, {0.6, Colour::hex(0x3ab82a)}, {1, Colour::hex(0x1a7a12)}});
    cairo_fill_preserve(cr);
    setColour(cr, Colour::hex(0xffffff));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // The tick is one open path stroked twice: dark and 6 wide, then white and 3.5 wide, which
    // leaves 1.25 of dark on each side. The first stroke must keep the path for the second.
    cairo_move_to(cr, 10.5, 19.5);
    cairo_line_to(cr, 16.5, 25.5);
    cairo_line_to(cr, 28, 12.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, Colour::hex(0x0a4a08));
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    setColour(cr, Colour::hex(0xffffff));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    out.write(c, "img/hud/shouji_tok.png");
}

// Both states trace the same star on the same size of canvas; `lit` picks the fill, the edge
// colour, the gloss and the file name, so one picture can lie exactly over the other.
void starMark(ArtWriter& out, bool lit) {
    Canvas c(38, 38);
    cairo_t* cr = c.cr();
    auto star = [](cairo_t* x) { starPath(x, 19, 20, 5, 17, 7.5); };
    softShadow(cr, star, 0, 1.5, 2, Colour::hex(0, 0.5));
    star(cr);
    if (lit) {
        setRadial(cr, 14, 12, 1, 19, 20, 18,
                  {{0, Colour::hex(0xfffbe0)}, {0.5, kGold}, {1, Colour::hex(0xf08a00)}});
    } else {
        setLinear(cr, 0, 3, 0, 37, {{0, Colour::hex(0x6a4a2a)}, {1, Colour::hex(0x3a2410)}});
    }
    cairo_fill_preserve(cr);
    setColour(cr, lit ? Colour::hex(0x8a4000) : kCream.alpha(0.8));
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    if (lit) gloss(cr, 15, 13, 5, 3, 0.8);
    out.write(c, lit ? "img/game_ui_top_star.png" : "img/game_ui_top_star_bg.png");
}

// Gathers `count` wedges in one path and fills it once. Each wedge takes half of its share of the
// circle: with a count of 10 the share is 36 degrees, w is 9, and an 18-degree ray is followed by
// an 18-degree gap. The gradient reaches zero alpha at r, so the rays fade out without an edge.
void rays(cairo_t* cr, double cx, double cy, double r, int count, const Colour& colour) {
    for (int i = 0; i < count; ++i) {
        double a = 2 * M_PI * i / count, w = M_PI / count * 0.5;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a - w, a + w);
        cairo_close_path(cr);
    }
    setRadial(cr, cx, cy, 4, cx, cy, r,
              {{0, Colour::hex(0xffffff, 0.95)}, {0.45, colour.alpha(0.6)}, {1, colour.alpha(0)}});
    cairo_fill(cr);
}

void starGlow(ArtWriter& out) {
    Canvas c(72, 72);
    rays(c.cr(), 36, 36, 36, 10, kGold);
    out.write(c, "img/hud/star_guangmang.png");
}

using IconFn = void (*)(cairo_t*, double cx, double cy);

// Icons only add to the path and set no colour, since roundButton traces the same icon twice, once
// for the shadow and once for the white symbol. The bars leave a gap of 6 centred on cx.
void pauseIcon(cairo_t* cr, double cx, double cy) {
    roundedRect(cr, cx - 11, cy - 13, 8, 26, 3);
    roundedRect(cr, cx + 3, cy - 13, 8, 26, 3);
}

void hintIcon(cairo_t* cr, double cx, double cy) {
    // A light bulb.
    circle(cr, cx, cy - 5, 11);
    // Each part starts inside the one above, by 2 and then 1 units, so that bulb, neck and base
    // leave no gap.
    roundedRect(cr, cx - 6, cy + 4, 12, 10, 2);
    roundedRect(cr, cx - 4, cy + 13, 8, 4, 2);
}

void roundButton(ArtWriter& out, const Colour& base, IconFn icon, bool pressed,
                 const std::string& name) {
    Canvas c(72, 72);
    cairo_t* cr = c.cr();
    // A pressed button gets a darker face, a shadow 1 below it instead of 3, an icon 1 lower and
    // no gloss, so it looks pushed in while its rings stay in place.
    Colour face = pressed ? base.darker(0.2) : base;
    softShadow(
        cr, [](cairo_t* x) { circle(x, 36, 36, 32); }, 0, pressed ? 1 : 3, 3, Colour::hex(0, 0.5));
    circle(cr, 36, 36, 33);
    setColour(cr, kWoodLine);
    cairo_fill(cr);
    circle(cr, 36, 36, 30);
    setColour(cr, kCream);
    cairo_fill(cr);
    circle(cr, 36, 36, 26);
    setRadial(cr, 28, 24, 2, 36, 36, 28,
              {{0, face.lighter(0.5)}, {0.6, face}, {1, face.darker(0.4)}});
    cairo_fill(cr);
    double dy = pressed ? 1 : 0;
    softShadow(
        cr, [icon, dy](cairo_t* x) { icon(x, 36, 37 + dy); }, 0, 1.5, 1.5,
        face.darker(0.6).alpha(0.8));
    icon(cr, 36, 37 + dy);
    setColour(cr, Colour::hex(0xffffff));
    cairo_fill(cr);
    if (!pressed) gloss(cr, 29, 22, 12, 6, 0.55);
    out.write(c, name);
}

void buttons(ArtWriter& out) {
    for (bool pressed : {false, true}) {
        std::string suffix = pressed ? "_p.png" : ".png";
        roundButton(out, Colour::hex(0x3a9ae8), pauseIcon, pressed, "img/hud/btn_pause" + suffix);
        roundButton(out, Colour::hex(0xf0a020), hintIcon, pressed, "img/hud/btn_hint" + suffix);
    }
}

// One prop slot: a wooden ring, the cushion button inside it (plain, pressed, armed), the
// turning glow of an armed prop and the two badges.
void propSlot(ArtWriter& out) {
    {
        Canvas c(92, 92);
        cairo_t* cr = c.cr();
        softShadow(
            cr, [](cairo_t* x) { circle(x, 46, 46, 42); }, 0, 3, 4, Colour::hex(0, 0.5));
        circle(cr, 46, 46, 43);
        setColour(cr, kWoodLine);
        cairo_fill(cr);
        circle(cr, 46, 46, 40);
        setLinear(cr, 0, 6, 0, 86, {{0, Colour::hex(0xe0a060)}, {1, Colour::hex(0x8a5022)}});
        cairo_fill(cr);
        // The well has a radius of 34, so the cushions below, of radius 33, fit with 1 unit to
        // spare when centred on it.
        circle(cr, 46, 46, 34);
        setColour(cr, Colour::hex(0x3a1c08, 0.8));
        cairo_fill(cr);
        out.write(c, "img/hud/prop_slot.png");
    }
    struct Cushion {
        uint32_t colour;
        bool pressed;
        const char* name;
    };
    // The armed cushion differs from the plain one by its green colour alone; the pressed one is
    // the plain cream, darkened by 0.15 and without gloss.
    const Cushion cushions[] = {{0xfff1cf, false, "img/hud/prop_btn.png"},
                                {0xfff1cf, true, "img/hud/prop_btn_p.png"},
                                {0xb8f080, false, "img/hud/prop_btn_on.png"}};
    for (const Cushion& k : cushions) {
        Canvas c(70, 70);
        cairo_t* cr = c.cr();
        Colour face = Colour::hex(k.colour).darker(k.pressed ? 0.15 : 0);
        circle(cr, 35, 35, 33);
        setRadial(cr, 28, 24, 2, 35, 35, 34,
                  {{0, face.lighter(0.6)}, {0.65, face}, {1, face.darker(0.35)}});
        cairo_fill(cr);
        if (!k.pressed) gloss(cr, 28, 19, 16, 8, 0.5);
        out.write(c, k.name);
    }
    {
        Canvas c(124, 124);
        // At 124 across, the glow reaches 16 beyond the 92-unit slot picture on each side when
        // both share a centre.
        rays(c.cr(), 62, 62, 62, 14, Colour::hex(0xfff27a));
        out.write(c, "img/hud/prop_li.png");
    }
    {
        Canvas c(32, 32);
        cairo_t* cr = c.cr();
        circle(cr, 16, 16, 14);
        fillShaded(cr, 2, 30, Colour::hex(0x4ac83a), Colour::hex(0xffffff), 2);
        // The bars of the plus cross in a 4 by 4 square. Cairo's default winding rule keeps it
        // solid, as both rectangles are traced the same way.
        cairo_rectangle(cr, 9, 14, 14, 4);
        cairo_rectangle(cr, 14, 9, 4, 14);
        setColour(cr, Colour::hex(0xffffff));
        cairo_fill(cr);
        out.write(c, "img/hud/prop_add.png");
    }
    {
        Canvas c(32, 32);
        cairo_t* cr = c.cr();
        circle(cr, 16, 16, 14);
        fillShaded(cr, 2, 30, Colour::hex(0xe83a3a), Colour::hex(0xffffff), 2);
        out.write(c, "img/hud/prop_num_bg.png");
    }
}

// A word on a ribbon or on its own, written like the rest of the display.
void word(ArtWriter& out, const std::string& text, int w, int h, double size, bool ribbon,
          const std::string& name) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    if (ribbon) {
        roundedRect(cr, 2, 4, w - 4, h - 8, (h - 8) / 2.0);
        softShadow(
            cr, [w, h](cairo_t* x) { roundedRect(x, 2, 4, w - 4, h - 8, (h - 8) / 2.0); }, 0, 2, 3,
            Colour::hex(0, 0.45));
        // Half the ribbon's height as radius gives round ends: h 56 makes a ribbon 48 tall with
        // radius 24. Dividing by 2.0 keeps the half for odd heights.
        roundedRect(cr, 2, 4, w - 4, h - 8, (h - 8) / 2.0);
        fillShaded(cr, 4, h - 4, Colour::hex(0x7a3ac8), Colour::hex(0xffffff), 2.5);
    }
    TextStyle style;
    style.size = size;
    style.fill = {{0, Colour::hex(0xffffff)}, {1, Colour::hex(0xffe08a)}};
    style.outline = ribbon ? Colour::hex(0x3a0a6a) : kWoodLine;
    // The outline grows with the letters: 2.64 at size 22, 3.12 at 26. The ribbon casts a shadow
    // of its own, so the letters on it have none.
    style.outlineWidth = size * 0.12;
    style.shadow = !ribbon;
    drawText(cr, text, w / 2.0, h / 2.0, style);
    out.write(c, name);
}

// The two titles share one size and so do the two prompts, so either of a pair can take the
// other's place without a shift. The FREE tag is drawn here directly: its corners have radius 8,
// where word takes half the ribbon's height.
void words(ArtWriter& out) {
    word(out, "Moves", 100, 32, 22, false, "img/hud/title_bushu.png");
    word(out, "Time", 100, 32, 22, false, "img/hud/title_time.png");
    word(out, "Pick a fruit to swap", 420, 56, 26, true, "img/hud/swap_select_fruit1.png");
    word(out, "Now pick the other one", 420, 56, 26, true, "img/hud/swap_select_fruit2.png");
    Canvas c(62, 30);
    cairo_t* cr = c.cr();
    roundedRect(cr, 2, 3, 58, 24, 8);
    fillShaded(cr, 3, 27, Colour::hex(0xe83a3a), Colour::hex(0xffffff), 2);
    TextStyle free;
    free.size = 14;
    free.fill = {{0, Colour::hex(0xffffff)}, {1, Colour::hex(0xfff0c0)}};
    free.outline = Colour::hex(0x6a0a0a);
    free.outlineWidth = 1.5;
    free.shadow = false;
    drawText(cr, "FREE", 31, 15, free);
    out.write(c, "img/hud/tool_linshi.png");
}

// Nothing is drawn, so the file holds a fresh 4 by 4 Canvas as it comes.
void emptyPicture(ArtWriter& out) {
    Canvas c(4, 4);
    out.write(c, "img/image_null.png");
}

}  // namespace

// Writes 23 pictures, each under its own path. No painter uses what another made.
void drawHudWidgets(ArtWriter& out) {
    goalSlot(out);
    starMark(out, false);
    starMark(out, true);
    starGlow(out);
    buttons(out);
    propSlot(out);
    words(out);
    emptyPicture(out);
}

}  // namespace art
