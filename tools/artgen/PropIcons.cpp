// The pictures of the seven props: hammer, magic wand, five moves, super magic, fifteen
// seconds, shuffle and swap.
#include <cmath>
#include <string>

#include "tools/artgen/Families.h"
#include "tools/artgen/FruitDesign.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

// Paints seven prop icons of 64 by 64 units with cairo and writes each one to two paths. The entry
// point at the end pairs a painter with its two file names, and the icon helper gives that painter
// a fresh canvas, so nothing carries over from one prop to the next. Most painters keep a shape as
// a path-building lambda, because the path is needed twice: first for the shadow, then for the
// shape over it. Within a painter the order of calls is the stacking order.
constexpr int kIcon = 64;
const Colour kInk = Colour::hex(0x2a1406);

// Takes a path builder, not a finished path, so that callers can rebuild the same outline
// afterwards for their own fill and stroke. Call it before painting the shape, or the shadow lands
// on top.
void withShadow(cairo_t* cr, const ShapeFn& shape) {
    softShadow(cr, shape, 0, 2, 2.5, Colour::hex(0, 0.45));
}

void hammer(cairo_t* cr) {
    cairo_translate(cr, 32, 32);
    // The hammer is laid out upright round the origin and turned by 45 degrees as a whole. The
    // head, above the origin, goes to the upper left and the end of the handle goes from (0, 28)
    // to about (52, 52).
    cairo_rotate(cr, -M_PI / 4);
    auto handle = [](cairo_t* x) { roundedRect(x, -4.5, -8, 9, 36, 4); };
    auto head = [](cairo_t* x) { roundedRect(x, -20, -22, 40, 18, 5); };
    // Both parts form one shape here, so they cast a single shadow and the handle throws none on
    // the head.
    withShadow(cr, [&](cairo_t* x) {
        handle(x);
        head(x);
    });
    handle(cr);
    setLinear(cr, -4.5, 0, 4.5, 0, {{0, Colour::hex(0xe0a060)}, {1, Colour::hex(0x8a5022)}});
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The head spans y -22 to -4 and the handle starts at -8, so painting the head second hides
    // the top of the handle. The line width of 2 set for the handle still holds for its outline.
    head(cr);
    setLinear(
        cr, 0, -22, 0, -4,
        {{0, Colour::hex(0xf0f4ff)}, {0.5, Colour::hex(0xa8b0c8)}, {1, Colour::hex(0x5a6280)}});
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_stroke(cr);
    roundedRect(cr, -20, -16, 6, 6, 1);
    roundedRect(cr, 14, -16, 6, 6, 1);
    setColour(cr, Colour::hex(0xe8403a));
    cairo_fill(cr);
}

// Serves both wands: the stick's colour and the star's fill are all that differ. The inner block
// confines the turned coordinates to the stick, since the star and sparkles are placed in plain
// icon coordinates.
void wand(cairo_t* cr, const Colour& stick, bool rainbow) {
    {
        Saved keep(cr);
        cairo_translate(cr, 30, 34);
        cairo_rotate(cr, M_PI / 4);
        auto body = [](cairo_t* x) { roundedRect(x, -4, -6, 8, 34, 3.5); };
        withShadow(cr, body);
        body(cr);
        setLinear(cr, -4, 0, 4, 0, {{0, stick.lighter(0.4)}, {1, stick.darker(0.4)}});
        cairo_fill_preserve(cr);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        roundedRect(cr, -4, -6, 8, 8, 3);
        setColour(cr, Colour::hex(0xffffff));
        cairo_fill(cr);
    }
    auto star = [](cairo_t* x) { starPath(x, 23, 24, 5, 17, 7.5, -10); };
    softShadow(cr, star, 0, 0, 3, Colour::hex(0xfff27a, 0.9));
    star(cr);
    if (rainbow) {
        setLinear(cr, 8, 8, 38, 40,
                  {{0, hue(0, 0.6)},
                   {0.25, hue(60, 0.55)},
                   {0.5, hue(130, 0.5)},
                   {0.75, hue(210, 0.55)},
                   {1, hue(290, 0.55)}});
    } else {
        setRadial(
            cr, 19, 19, 1, 23, 24, 17,
            {{0, Colour::hex(0xfffbe0)}, {0.5, Colour::hex(0xffd23c)}, {1, Colour::hex(0xf08a00)}});
    }
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2);
    // Mitred joins would shoot out past the star's sharp points; round ones keep the outline
    // within 1 unit of the path.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    sparkle(cr, 48, 14, 7, Colour::hex(0xffffff));
    sparkle(cr, 8, 44, 5, Colour::hex(0xfff4b0));
}

void badgeText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
               uint32_t top, uint32_t bottom) {
    TextStyle style;
    style.size = size;
    style.fill = {{0, Colour::hex(top)}, {1, Colour::hex(bottom)}};
    style.outline = kInk;
    style.outlineWidth = 2.5;
    style.rimWidth = 1.5;
    drawText(cr, text, cx, cy, style);
}

void fiveMoves(cairo_t* cr) {
    // A sneaker's print behind a "+5".
    auto sole = [](cairo_t* x) {
        ellipse(x, 24, 26, 11, 17);
        ellipse(x, 42, 44, 9, 11);
    };
    withShadow(cr, sole);
    sole(cr);
    // 9 and 55 are the top of the upper ellipse (26 - 17) and the bottom of the lower one (44 +
    // 11), so one gradient runs over both.
    fillShaded(cr, 9, 55, Colour::hex(0x4ab8f0), kInk, 2);
    badgeText(cr, "+5", 36, 38, 28, 0xffffff, 0xffe08a);
}

void fifteenSeconds(cairo_t* cr) {
    auto watch = [](cairo_t* x) {
        circle(x, 32, 35, 22);
        roundedRect(x, 27, 5, 10, 8, 2);
    };
    withShadow(cr, watch);
    // The shadow needed the whole watch, but button and face have different colours and are
    // painted apart. The face comes second, so its outline lies over the button's lower edge at y
    // 13.
    roundedRect(cr, 27, 5, 10, 8, 2);
    fillShaded(cr, 5, 13, Colour::hex(0xe8403a), kInk, 2);
    circle(cr, 32, 35, 22);
    fillShaded(cr, 13, 57, Colour::hex(0xf4f4ff), kInk, 2.5);
    // Both hands go into one stroke, so the half-transparent colour does not darken where they
    // meet at the centre.
    cairo_move_to(cr, 32, 35);
    cairo_line_to(cr, 32, 19);
    cairo_move_to(cr, 32, 35);
    cairo_line_to(cr, 43, 40);
    setColour(cr, Colour::hex(0x5a6280, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    badgeText(cr, "+15", 34, 43, 20, 0xffffff, 0xffe08a);
}

// Two arrows chasing each other round a circle.
void arrowsRound(cairo_t* cr, double cx, double cy, double r, const Colour& colour) {
    for (int i = 0; i < 2; ++i) {
        Saved keep(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, i * M_PI);
        auto arrow = [r](cairo_t* x) {
            // Without a new sub-path, cairo would join the current point to the start of the arc
            // with a line.
            cairo_new_sub_path(x);
            // The band goes out along radius r and back along r - 8. It covers about 9 to 130
            // degrees, which leaves some 59 degrees of each half turn for the head.
            cairo_arc(x, 0, 0, r, M_PI * 0.05, M_PI * 0.72);
            cairo_arc_negative(x, 0, 0, r - 8, M_PI * 0.72, M_PI * 0.05);
            cairo_close_path(x);
            // The head is set on the middle of the band's end. With r = 27 that is radius 23, at
            // about (-14.7, 17.7). Its tip lies 11 units ahead, leaning inwards by 0.3 radians to
            // follow the curve, and its corners lie 12 units to either side, wider than the band.
            double a = M_PI * 0.72, hx = (r - 4) * std::cos(a), hy = (r - 4) * std::sin(a);
            cairo_move_to(x, hx + 10 * std::cos(a - M_PI / 2 + 1.2),
                          hy + 10 * std::sin(a - M_PI / 2 + 1.2));
            cairo_line_to(x, hx + 11 * std::cos(a + M_PI / 2 + 0.3),
                          hy + 11 * std::sin(a + M_PI / 2 + 0.3));
            cairo_line_to(x, hx + 12 * std::cos(a + 0.15), hy + 12 * std::sin(a + 0.15));
            cairo_line_to(x, hx + 12 * std::cos(a + M_PI + 0.15),
                          hy + 12 * std::sin(a + M_PI + 0.15));
            cairo_close_path(x);
        };
        withShadow(cr, arrow);
        arrow(cr);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 3.5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The fill that follows covers the inner half of this stroke, so about 1.75 of its 3.5
        // units stay visible round the arrow.
        cairo_stroke_preserve(cr);
        setLinear(cr, -r, -r, r, r, {{0, colour.lighter(0.5)}, {1, colour.darker(0.2)}});
        cairo_fill(cr);
    }
}

void shuffle(cairo_t* cr) {
    drawFruit(cr, 1, 24, 26, 30);
    drawFruit(cr, 4, 40, 38, 30);
    arrowsRound(cr, 32, 32, 27, Colour::hex(0x3ac85a));
}

void swap(cairo_t* cr) {
    drawFruit(cr, 3, 17, 20, 30);
    drawFruit(cr, 5, 47, 44, 30);
    auto arrows = [](cairo_t* x) {
        polygon(x, {{40, 8}, {56, 16}, {40, 24}, {40, 19}, {28, 19}, {28, 13}, {40, 13}});
        // This is the first arrow turned half round about the centre (32, 32): its tip (56, 16)
        // becomes (8, 48). Change both together to keep the symmetry.
        polygon(x, {{24, 40}, {8, 48}, {24, 56}, {24, 51}, {36, 51}, {36, 45}, {24, 45}});
    };
    withShadow(cr, arrows);
    arrows(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColour(cr, Colour::hex(0xffd23c));
    cairo_fill(cr);
}

// Each prop also as the reward dialogs name it (`reward`, in "publish/ui2015xin/").
void icon(ArtWriter& out, void (*draw)(cairo_t*), const char* name, const char* reward) {
    Canvas c(kIcon, kIcon);
    draw(c.cr());
    out.write(c, std::string("img/prop/") + name + ".png");
    // The same canvas is written again, so the two files always show the same picture.
    out.write(c, std::string("publish/ui2015xin/") + reward + ".png");
}

}  // namespace

void drawPropIcons(ArtWriter& out) {
    icon(out, hammer, "hammer", "cuizi2");
    // The painter is passed as a plain function pointer, so these lambdas must not capture
    // anything; the stick's colour is therefore written inside.
    icon(
        out, [](cairo_t* cr) { wand(cr, Colour::hex(0x5a3ac8), false); }, "magic", "mobang2");
    icon(out, fiveMoves, "five_step", "jia52");
    icon(
        out, [](cairo_t* cr) { wand(cr, Colour::hex(0xe8b020), true); }, "super_magic", "wucai2");
    icon(out, fifteenSeconds, "fifteen_second", "jishi2");
    icon(out, shuffle, "fresh", "shuaxin2");
    icon(out, swap, "swap", "swap2");
}

}  // namespace art
