// The pieces the level dialogs are built from: panels, pill and round buttons, big and small
// stars, prop bubbles, locks and prices, the titles and tags of the result dialogs.
#include <cmath>
#include <string>

#include "tools/artgen/Families.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

// Draws still pictures with cairo and hands them to an ArtWriter under fixed relative paths.
// drawDialogFrames runs frames for the shapes and then titles for the words and tags. A picture
// has its own Canvas, on which a path is built, filled and usually stroked before the write, so no
// drawing state passes between pictures. silverCoin instead paints into a context its caller owns,
// which lets the price tags and the lone coin share it. Gradients use the same pixel coordinates
// as the shapes, so moving a shape means moving its gradient ends too.
const Colour kWoodLine = Colour::hex(0x4a2410);
const Colour kCream = Colour::hex(0xfff1cf);
const Colour kGold = Colour::hex(0xffd23c);

// The outline grows with the text at 12% of its size, so size 56 gets 6.72. tag and price replace
// it with a fixed 2.5 after the call.
TextStyle wordStyle(double size, uint32_t top, uint32_t bottom, uint32_t outline) {
    TextStyle style;
    style.size = size;
    style.fill = {{0, Colour::hex(top)}, {1, Colour::hex(bottom)}};
    style.outline = Colour::hex(outline);
    style.outlineWidth = size * 0.12;
    return style;
}

// A word centred on a transparent canvas just large enough for it.
void wordPicture(ArtWriter& out, const std::string& text, const TextStyle& style,
                 const std::string& name) {
    // Measuring needs a cairo context, but the real canvas cannot be made before its size is
    // known, so a one-pixel canvas serves for the measurement alone.
    Canvas probe(1, 1);
    auto [w, h] = textSize(probe.cr(), text, style);
    // The centred word gets about two outline widths plus 6 pixels on each side. At size 56 that
    // adds 26.88 and then 12 to the width; the fraction that int() drops is under a pixel and
    // comes out of this margin.
    Canvas c(int(w + 4 * style.outlineWidth) + 12, int(h + 4 * style.outlineWidth) + 12);
    drawText(c.cr(), text, c.width() / 2.0, c.height() / 2.0, style);
    out.write(c, name);
}

// The cream board with a wooden rim that every dialog stands on.
void panel(ArtWriter& out) {
    Canvas c(560, 700);
    cairo_t* cr = c.cr();
    // The shape is a callable because it is needed twice, for the shadow and for the fill. It ends
    // at 552 by 692, which leaves 8 pixels of canvas around it for the shadow and the outline.
    auto rim = [](cairo_t* x) { roundedRect(x, 8, 8, 544, 684, 48); };
    softShadow(cr, rim, 0, 6, 8, Colour::hex(0, 0.5));
    rim(cr);
    setLinear(cr, 0, 8, 0, 692, {{0, Colour::hex(0xc98a52)}, {1, Colour::hex(0x8a4f24)}});
    // The preserving fill keeps the path for the stroke below; a plain cairo_fill would clear it
    // and the outline would be lost.
    cairo_fill_preserve(cr);
    setColour(cr, kWoodLine);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    roundedRect(cr, 30, 30, 500, 640, 32);
    setLinear(cr, 0, 30, 0, 670, {{0, Colour::hex(0xfffaf0)}, {1, Colour::hex(0xffe8b8)}});
    cairo_fill_preserve(cr);
    setColour(cr, Colour::hex(0xe0b070));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    gloss(cr, 180, 60, 150, 18, 0.5);
    out.write(c, "img/dlg/panel.png");
}

void ribbon(ArtWriter& out) {
    Canvas c(440, 100);
    cairo_t* cr = c.cr();
    for (double side : {-1.0, 1.0}) {
        // The sign of side mirrors one notched polygon: from x 30 its points reach 2 with the
        // notch at 16, and from 410 they reach 438 with the notch at 424.
        double x = side < 0 ? 30 : 410;
        polygon(cr,
                {{x, 30}, {x + side * 28, 30}, {x + side * 14, 55}, {x + side * 28, 82}, {x, 82}});
        fillShaded(cr, 30, 82, Colour::hex(0xb02020), kWoodLine, 2.5);
    }
    roundedRect(cr, 40, 14, 360, 66, 14);
    // The first two numbers are the band's top and bottom, 14 and 14 + 66, so they must change
    // with the rectangle.
    fillShaded(cr, 14, 80, Colour::hex(0xe84040), kWoodLine, 3);
    gloss(cr, 200, 26, 150, 8, 0.45);
    out.write(c, "img/dlg/ribbon.png");
}

// A pill button in three looks; its title is the layout's text.
void pill(ArtWriter& out, const std::string& colourName, const Colour& base) {
    // Both states keep the same canvas size and outline, so swapping the pictures does not shift
    // the button. The pressed one is darker, has a shadow offset of 1 instead of 4 and no gloss,
    // which makes it look pushed in.
    for (bool pressed : {false, true}) {
        Canvas c(240, 92);
        cairo_t* cr = c.cr();
        Colour face = pressed ? base.darker(0.18) : base;
        // Radius 39 is half the height of 78, so the ends are full semicircles. The face does the
        // same with 35 for 70 and sits 4 pixels further in, leaving a dark rim.
        auto shape = [](cairo_t* x) { roundedRect(x, 6, 6, 228, 78, 39); };
        softShadow(cr, shape, 0, pressed ? 1 : 4, 4, Colour::hex(0, 0.45));
        shape(cr);
        setColour(cr, kWoodLine);
        cairo_fill(cr);
        roundedRect(cr, 10, 10, 220, 70, 35);
        setLinear(cr, 0, 10, 0, 80, {{0, face.lighter(0.35)}, {0.55, face}, {1, face.darker(0.3)}});
        cairo_fill(cr);
        if (!pressed) gloss(cr, 120, 24, 90, 9, 0.5);
        out.write(c, "img/dlg/btn_" + colourName + (pressed ? "_p.png" : ".png"));
    }
}

void closeButton(ArtWriter& out) {
    for (bool pressed : {false, true}) {
        Canvas c(76, 76);
        cairo_t* cr = c.cr();
        softShadow(
            cr, [](cairo_t* x) { circle(x, 38, 38, 33); }, 0, pressed ? 1 : 3, 3,
            Colour::hex(0, 0.5));
        circle(cr, 38, 38, 34);
        setColour(cr, kWoodLine);
        cairo_fill(cr);
        circle(cr, 38, 38, 30);
        Colour face = Colour::hex(pressed ? 0xb02a2a : 0xe84848);
        // The inner circle lies up and to the left of the centre, which puts the highlight there.
        // The outer radius of 32 exceeds the face's 30, so the darkest colour is not quite reached
        // at its edge.
        setRadial(cr, 30, 26, 2, 38, 38, 32, {{0, face.lighter(0.5)}, {1, face.darker(0.3)}});
        cairo_fill(cr);
        // The two bars of the cross are one path, stroked once. Round caps add 4 pixels past each
        // end, still well inside the face.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 26, 26);
        cairo_line_to(cr, 50, 50);
        cairo_move_to(cr, 50, 26);
        cairo_line_to(cr, 26, 50);
        setColour(cr, Colour::hex(0xffffff));
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        out.write(c, pressed ? "img/dlg/btn_close_p.png" : "img/dlg/btn_close.png");
    }
}

// Measures follow from the size, so one routine serves both star sizes. At 110, m is 55, the outer
// radius 49.5 and the centre's y 57.75; even straight down the shape ends at 107.25, and half the
// 4.4 outline still fits.
void star(ArtWriter& out, int size, bool lit, const std::string& name) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    double m = size / 2.0;
    auto shape = [m](cairo_t* x) { starPath(x, m, m + m * 0.05, 5, m * 0.9, m * 0.4); };
    softShadow(cr, shape, 0, 2, 3, Colour::hex(0, 0.45));
    shape(cr);
    if (lit) {
        setRadial(cr, m * 0.8, m * 0.6, 1, m, m, m,
                  {{0, Colour::hex(0xfffbe0)}, {0.5, kGold}, {1, Colour::hex(0xf08a00)}});
    } else {
        setLinear(cr, 0, 0, 0, size, {{0, Colour::hex(0xd8c8a8)}, {1, Colour::hex(0xa08868)}});
    }
    cairo_fill_preserve(cr);
    setColour(cr, lit ? Colour::hex(0x8a4000) : Colour::hex(0x6a5030));
    cairo_set_line_width(cr, size * 0.04);
    // Round joins keep the sharp tips from growing long mitred spikes that could run off the
    // canvas.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    if (lit) gloss(cr, m * 0.75, m * 0.6, m * 0.3, m * 0.15, 0.8);
    out.write(c, name);
}

void bubble(ArtWriter& out, bool down) {
    Canvas c(124, 124);
    cairo_t* cr = c.cr();
    circle(cr, 62, 62, 56);
    Colour tint = Colour::hex(down ? 0x7ad0ff : 0xbfeaff);
    // Opacity rises from 0.15 in the middle to 0.9 at the edge, so whatever lies beneath stays
    // visible while the rim reads as a skin. Within radius 20 the first colour is flat.
    setRadial(cr, 62, 62, 20, 62, 62, 56,
              {{0, tint.alpha(0.15)}, {0.8, tint.alpha(0.45)}, {1, tint.darker(0.2).alpha(0.9)}});
    cairo_fill_preserve(cr);
    setColour(cr, Colour::hex(0xffffff, 0.9));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    gloss(cr, 42, 36, 18, 10, 0.9);
    out.write(c, down ? "img/pao_down.png" : "img/pao_up.png");
}

void padlock(ArtWriter& out) {
    Canvas c(70, 70);
    cairo_t* cr = c.cr();
    // With y downwards, the angles from pi to 2 pi trace the upper half circle, from (21, 30) over
    // (35, 16) to (49, 30). The body starts at y 30 and is painted later, so it covers the lower
    // ends.
    cairo_arc(cr, 35, 30, 14, M_PI, 2 * M_PI);
    setColour(cr, Colour::hex(0x6a6a78));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    roundedRect(cr, 14, 30, 42, 32, 7);
    fillShaded(cr, 30, 62, Colour::hex(0xf0b428), kWoodLine, 3);
    circle(cr, 35, 44, 4.5);
    setColour(cr, kWoodLine);
    cairo_fill(cr);
    out.write(c, "img/item_lock.png");
}

// A little tag with a word on it.
void tag(ArtWriter& out, const std::string& text, uint32_t colour, int w, const std::string& name) {
    // The width is the caller's choice and the text is not measured against it, so a longer word
    // needs a larger w.
    Canvas c(w, 40);
    cairo_t* cr = c.cr();
    roundedRect(cr, 2, 3, w - 4, 34, 12);
    fillShaded(cr, 3, 37, Colour::hex(colour), Colour::hex(0xffffff), 2);
    TextStyle style = wordStyle(20, 0xffffff, 0xfff0c0, 0x3a1a06);
    style.shadow = false;
    style.outlineWidth = 2.5;
    drawText(cr, text, w / 2.0, 20, style);
    out.write(c, name);
}

// Leaves its source colour and line width set in the caller's context, so later drawing there must
// set its own. The highlight sits a third of the radius up and left of the centre.
void silverCoin(cairo_t* cr, double cx, double cy, double r) {
    circle(cr, cx, cy, r);
    setRadial(
        cr, cx - r / 3, cy - r / 3, 1, cx, cy, r,
        {{0, Colour::hex(0xffffff)}, {0.6, Colour::hex(0xc8d0dc)}, {1, Colour::hex(0x7a8494)}});
    cairo_fill_preserve(cr);
    setColour(cr, Colour::hex(0x4a5260));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void price(ArtWriter& out, int silver) {
    Canvas c(140, 40);
    cairo_t* cr = c.cr();
    roundedRect(cr, 2, 4, 136, 32, 16);
    setColour(cr, Colour::hex(0x3a1c08, 0.55));
    cairo_fill(cr);
    silverCoin(cr, 22, 20, 13);
    TextStyle style = wordStyle(20, 0xffffff, 0xe8eef8, 0x2a2a3a);
    style.shadow = false;
    style.outlineWidth = 2.5;
    // The coin ends at x 35 and the number is centred on 82, so text wider than about 94 pixels
    // would run into it.
    drawText(cr, std::to_string(silver), 82, 20, style);
    out.write(c, "img/enter/price_" + std::to_string(silver) + ".png");
}

void checkMark(ArtWriter& out) {
    Canvas c(52, 52);
    cairo_t* cr = c.cr();
    circle(cr, 26, 26, 22);
    fillShaded(cr, 4, 48, Colour::hex(0x3ab82a), Colour::hex(0xffffff), 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // One open path through three points, so the round join covers the bend at (23, 35) instead of
    // leaving two separate strokes.
    cairo_move_to(cr, 15, 27);
    cairo_line_to(cr, 23, 35);
    cairo_line_to(cr, 38, 17);
    setColour(cr, Colour::hex(0xffffff));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    out.write(c, "img/enter/selected.png");
}

void rayGlow(ArtWriter& out, int size, const Colour& colour, const std::string& name) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    double m = size / 2.0;
    raysPath(cr, m, m, m, 16, 0.55);
    // The gradient reaches zero opacity at radius m, where the rays meet the canvas edge, so they
    // fade out without a visible cut.
    setRadial(cr, m, m, 4, m, m, m,
              {{0, Colour::hex(0xffffff, 0.9)}, {0.4, colour.alpha(0.55)}, {1, colour.alpha(0)}});
    cairo_fill(cr);
    out.write(c, name);
}

void powerIcon(ArtWriter& out) {
    Canvas c(60, 60);
    cairo_t* cr = c.cr();
    auto bolt = [](cairo_t* x) {
        polygon(x, {{34, 4}, {12, 34}, {28, 34}, {22, 56}, {48, 22}, {32, 22}, {40, 4}});
    };
    softShadow(cr, bolt, 0, 2, 2, Colour::hex(0, 0.5));
    bolt(cr);
    fillShaded(cr, 4, 56, Colour::hex(0xffd23c), Colour::hex(0x8a4000), 2.5);
    out.write(c, "img/power.png");
}

void frames(ArtWriter& out) {
    panel(out);
    ribbon(out);
    pill(out, "green", Colour::hex(0x46b02c));
    pill(out, "orange", Colour::hex(0xf09020));
    pill(out, "blue", Colour::hex(0x3a9ae8));
    closeButton(out);
    // The lit and unlit stars of a pair share size and geometry, so one can lie exactly over the
    // other.
    star(out, 110, true, "img/dlg/star_big.png");
    star(out, 110, false, "img/dlg/star_big_bg.png");
    star(out, 64, false, "img/enter_ui_star1.png");
    star(out, 64, true, "img/enter_ui_star2.png");
    bubble(out, false);
    bubble(out, true);
    padlock(out);
    checkMark(out);
    powerIcon(out);
    rayGlow(out, 150, kGold, "img/enter/prop_li.png");
    rayGlow(out, 520, kGold, "img/dlg/glow.png");
    // The amount is both the text and part of the file name: 9000 gives price_9000.png. A new
    // price therefore needs an entry here.
    for (int silver : {10000, 9000, 32000}) price(out, silver);
    Canvas coin(40, 40);
    silverCoin(coin.cr(), 20, 20, 17);
    out.write(coin, "img/dlg/silver.png");
}

void titles(ArtWriter& out) {
    const TextStyle big = wordStyle(56, 0xffffff, 0xffd45a, 0x5a2400);
    const TextStyle red = wordStyle(48, 0xffffff, 0xffb0a0, 0x6a0a0a);
    wordPicture(out, "Level", wordStyle(34, 0xfff8e0, 0xffd890, 0x3a1a06), "img/dlg/level.png");
    wordPicture(out, "Level complete!", big, "img/win/succ.png");
    wordPicture(out, "Rank up!", big, "img/win/jinji.png");
    wordPicture(out, "Out of moves!", red, "img/useout/movesout.png");
    wordPicture(out, "Out of time!", red, "img/useout/timeout.png");
    // Since the canvas grows with its text, size 40 instead of 48 keeps this longer sentence
    // narrower.
    wordPicture(out, "A monster got away!", wordStyle(40, 0xffffff, 0xffb0a0, 0x6a0a0a),
                "img/useout/monster_escaped.png");
    wordPicture(out, "A snake bit!", red, "img/useout/snake_bited.png");
    wordPicture(out, "+", wordStyle(44, 0xffffff, 0xa8f07a, 0x0a4a08), "img/useout/jia.png");
    wordPicture(out, "Level failed", red, "img/lose/title.png");
    wordPicture(out, "Every level done!", big, "img/winall/title.png");
    wordPicture(out, "Bonus time!", wordStyle(72, 0xffffff, 0xffd23c, 0x7a2a00),
                "img/eff/happy_time.png");
    wordPicture(out, "Take 3 extra moves?", wordStyle(40, 0xffffff, 0xffe08a, 0x3a1a06),
                "img/add3bu/title.png");
    // i counts from 1 for the file names and is shifted for the array: 3 takes levels[2], "Lv 19",
    // into item_unlock_text3.png. Raising the limit needs another array entry.
    for (int i = 1; i <= 3; ++i) {
        static const char* const levels[] = {"Lv 10", "Lv 13", "Lv 19"};
        tag(out, levels[i - 1], 0x7a3ac8, 120, "img/item_unlock_text" + std::to_string(i) + ".png");
    }
    tag(out, "$2.80", 0xe83a3a, 96, "img/useout/rmb_28.png");
    tag(out, "$4.80", 0xe83a3a, 96, "img/useout/rmb_48.png");
}

}  // namespace

void drawDialogFrames(ArtWriter& out) {
    frames(out);
    titles(out);
}

}  // namespace art
