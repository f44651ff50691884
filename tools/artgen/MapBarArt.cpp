// The map's control bar: the top bar with its coin, silver and power boxes, the round buttons
// of every meta dialog, the pull-down menu, the mail badge and the star bar.
#include <cmath>
#include <string>

#include "tools/artgen/Families.h"
#include "tools/artgen/FruitDesign.h"
#include "tools/artgen/MetaPaint.h"

namespace art {

namespace {

// Paints the control bar's pictures, each on its own Canvas that goes to the ArtWriter under a
// fixed path in img/map. The small symbol painters share one signature, a centre and a radius, so
// the same function can serve a value box and a round button. They scale with the radius they are
// given, while the frame around them is laid out in fixed pixels. The buttons come from a table
// that a single loop turns into files, and drawMapControls runs the three groups one after the
// other.
const Colour kInk = Colour::hex(0x3a1a06);
const Colour kWhite = Colour::hex(0xffffff);

// The inner ring follows the radius but its line stays 2 wide: at r 26, as in the value box, the
// ring has radius 15.6.
void coin(cairo_t* cr, double cx, double cy, double r) {
    circle(cr, cx, cy, r);
    fillShaded(cr, cy - r, cy + r, Colour::hex(0xffc81c), kInk, 2);
    circle(cr, cx, cy, r * 0.6);
    setColour(cr, Colour::hex(0xf29a0a));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The outline runs down the left side and back up the right, reaching 0.6 r to either side and a
// full r up and down, so the shading from cy - r to cy + r spans it exactly.
void bolt(cairo_t* cr, double cx, double cy, double r) {
    polygon(cr, {{cx + 0.2 * r, cy - r},
                 {cx - 0.6 * r, cy + 0.15 * r},
                 {cx - 0.05 * r, cy + 0.15 * r},
                 {cx - 0.25 * r, cy + r},
                 {cx + 0.6 * r, cy - 0.2 * r},
                 {cx + 0.05 * r, cy - 0.2 * r}});
    fillShaded(cr, cy - r, cy + r, Colour::hex(0xfff04a), kInk, 2);
}

void star(cairo_t* cr, double cx, double cy, double r) {
    starPath(cr, cx, cy, 5, r, r * 0.45);
    fillShaded(cr, cy - r, cy + r, Colour::hex(0xffd23c), kInk, 2);
}

void word(cairo_t* cr, const char* text, double cx, double cy, double r) {
    drawText(cr, text, cx, cy, captionStyle(r * 0.9));
}

// A value box of the top bar: an icon on the left, room for the number and its + button.
void valueBox(ArtWriter& out, const std::string& name, const IconAt& icon) {
    Canvas c(200, 62);
    cairo_t* cr = c.cr();
    // The box spans x 22 to 194 and y 12 to 52, which leaves room on the left for the icon to
    // stick out.
    roundedRect(cr, 22, 12, 172, 40, 20);
    setColour(cr, Colour::hex(0x2a1406, 0.55));
    // The path is kept after the fill so that the stroke below outlines the same shape.
    cairo_fill_preserve(cr);
    setColour(cr, Colour::hex(0xffe8b0, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Drawn last because it overlaps the box: centre 30 and radius 26 cover x 4 to 56, while the
    // box starts at 22.
    icon(cr, 30, 31, 26);
    out.write(c, name);
}

void topBar(ArtWriter& out) {
    Canvas c(640, 80);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, 640, 72);
    setLinear(cr, 0, 0, 0, 72, {{0, Colour::hex(0x8a4a1a, 0.95)}, {1, Colour::hex(0x5a2c0e, 0.9)}});
    cairo_fill(cr);
    // The gold edge covers y 70 to 76, so it overlaps the strip's last two rows and no gap shows
    // between them. The four rows below it stay transparent.
    cairo_rectangle(cr, 0, 70, 640, 6);
    setColour(cr, Colour::hex(0xf2c86a));
    cairo_fill(cr);
    out.write(c, "img/map/top_bar.png");
    valueBox(out, "img/map/box_power.png", bolt);
    valueBox(out, "img/map/box_coin.png", coin);
    // The silver piece is a plain disc without the inner ring of coin, so it has its own painter
    // here.
    valueBox(out, "img/map/box_silver.png", [](cairo_t* x, double cx, double cy, double r) {
        circle(x, cx, cy, r);
        fillShaded(x, cy - r, cy + r, Colour::hex(0xd8e0ea), kInk, 2);
    });
    // Radius 13 around 15 spans 2 to 28, the same range the shading below is given.
    Canvas plus(30, 30);
    circle(plus.cr(), 15, 15, 13);
    fillShaded(plus.cr(), 2, 28, Colour::hex(0x4cbf2a), kInk, 2);
    drawText(plus.cr(), "+", 15, 14, captionStyle(20));
    out.write(plus, "img/map/btn_plus.png");
    banner(out, "img/map/unlimited_hint.png", 240, 56, Colour::hex(0xe8541c), "Unlimited power!",
           22);
}

// One row of the button table: the name becomes part of the file name, the colour is the 0xRRGGBB
// base of the disc, and draw paints the symbol over it.
struct Icon {
    const char* name;
    uint32_t colour;
    IconAt draw;
};

// iconButton calls each painter with the centre (46, 48) and a radius of 25.42 for these 92 pixel
// buttons, so symbols are written as fractions of r and should stay roughly within it.
void buttons(ArtWriter& out) {
    const Icon icons[] = {
        {"store", 0xf29a1c, coin},
        {"signin", 0x2e9ae6,
         [](cairo_t* cr, double x, double y, double r) { word(cr, "31", x, y, r); }},
        {"gift", 0xe8306a,
         [](cairo_t* cr, double x, double y, double r) {
             roundedRect(cr, x - r * 0.8, y - r * 0.5, r * 1.6, r * 1.3, 4);
             fillShaded(cr, y - r * 0.5, y + r * 0.8, Colour::hex(0xffd23c), kInk, 2);
             cairo_rectangle(cr, x - r * 0.12, y - r * 0.5, r * 0.24, r * 1.3);
             // The ribbon repeats the button's own base colour, so change both together.
             setColour(cr, Colour::hex(0xe8306a));
             cairo_fill(cr);
         }},
        {"update", 0x4cbf2a,
         [](cairo_t* cr, double x, double y, double r) { word(cr, "new", x, y, r * 0.8); }},
        {"share", 0x8a6ad8,
         [](cairo_t* cr, double x, double y, double r) {
             // Naming std::pair in the first element lets the compiler deduce the list's type, and
             // the other two braces then convert to it.
             for (auto [dx, dy] : {std::pair{-0.5, 0.0}, {0.5, -0.5}, {0.5, 0.5}}) {
                 circle(cr, x + dx * r, y + dy * r, r * 0.28);
                 setColour(cr, kWhite);
                 cairo_fill(cr);
             }
         }},
        {"rank", 0xf25a5a,
         [](cairo_t* cr, double x, double y, double r) {
             for (int k = 0; k < 3; ++k) {
                 // Heights are 1.0, 1.4 and 0.7 of r from left to right, like a winners' podium.
                 // Subtracting h from the fixed foot at y + 0.7 r makes the bars grow upwards from
                 // one line.
                 double h = r * (k == 1 ? 1.4 : k == 0 ? 1.0 : 0.7);
                 cairo_rectangle(cr, x - r * 0.9 + k * r * 0.62, y + r * 0.7 - h, r * 0.5, h);
                 // The three bars get the same shading range, not their own heights, so the colour
                 // runs level across them.
                 fillShaded(cr, y - r, y + r, Colour::hex(0xffd23c), kInk, 2);
             }
         }},
        {"friend", 0x2ebf9a,
         [](cairo_t* cr, double x, double y, double r) { drawFruit(cr, 6, x, y, r * 2); }},
        {"mail", 0xf2b82a,
         [](cairo_t* cr, double x, double y, double r) {
             cairo_rectangle(cr, x - r, y - r * 0.6, r * 2, r * 1.3);
             fillShaded(cr, y - r, y + r, kWhite, kInk, 2);
             // The flap is a V from the two upper corners down to just below the centre.
             cairo_move_to(cr, x - r, y - r * 0.6);
             cairo_line_to(cr, x, y + r * 0.1);
             cairo_line_to(cr, x + r, y - r * 0.6);
             setColour(cr, kInk);
             cairo_stroke(cr);
         }},
        {"star", 0x2e7ae6, star},
        {"menu", 0x7a4a1a,
         [](cairo_t* cr, double x, double y, double r) {
             // Bars 0.28 r thick sit 0.55 r apart, which leaves gaps of 0.27 r, with the middle
             // bar on the centre.
             for (int k = -1; k <= 1; ++k) {
                 roundedRect(cr, x - r * 0.8, y + k * r * 0.55 - r * 0.14, r * 1.6, r * 0.28, 3);
                 setColour(cr, kWhite);
                 cairo_fill(cr);
             }
         }},
        {"setting", 0x6a7a8a,
         [](cairo_t* cr, double x, double y, double r) {
             starPath(cr, x, y, 8, r * 0.9, r * 0.65);
             setColour(cr, kWhite);
             cairo_fill(cr);
             // The hub is not cut out but painted over in the button's base colour, so this value
             // has to follow the one in the table row.
             circle(cr, x, y, r * 0.3);
             setColour(cr, Colour::hex(0x6a7a8a));
             cairo_fill(cr);
         }},
        {"bag", 0xb07a3a,
         [](cairo_t* cr, double x, double y, double r) { drawFruit(cr, 2, x, y, r * 2); }},
        {"redeem", 0xe86a2a,
         [](cairo_t* cr, double x, double y, double r) { word(cr, "code", x, y, r * 0.7); }},
        {"invite", 0x3ab8e8,
         [](cairo_t* cr, double x, double y, double r) { word(cr, "+1", x, y, r); }},
        {"return", 0xd8423a,
         [](cairo_t* cr, double x, double y, double r) {
             // Cairo lowers the end angle by full turns until it is below the start, so pi + 0.6
             // becomes about -2.54. The arc then runs from -0.3 over the top to the left, since y
             // points down.
             cairo_arc_negative(cr, x, y, r * 0.65, -0.3, M_PI + 0.6);
             setColour(cr, kWhite);
             cairo_set_line_width(cr, r * 0.25);
             cairo_stroke(cr);
             // The arrow head sits at the arc's right end and is filled with the white already set
             // for the arc.
             polygon(cr,
                     {{x + r * 0.35, y - r * 0.6}, {x + r * 0.9, y - r * 0.1}, {x + r * 0.25, y}});
             cairo_fill(cr);
         }},
    };
    // The row "store", for example, becomes img/map/btn_store.png.
    for (const Icon& icon : icons)
        iconButton(out, std::string("img/map/btn_") + icon.name + ".png", 92,
                   Colour::hex(icon.colour), icon.draw);
}

void menuAndBadges(ArtWriter& out) {
    panelPicture(out, "img/map/menu_bg.png", 120, 560, Colour::hex(0xf2d79a));
    Canvas badge(34, 34);
    circle(badge.cr(), 17, 17, 15);
    fillShaded(badge.cr(), 2, 32, Colour::hex(0xe8241c), kWhite, 2);
    out.write(badge, "img/map/badge.png");
    Canvas trough(330, 48);
    // Corner radius 18 is half the height of 36, so the ends are half circles.
    roundedRect(trough.cr(), 4, 6, 322, 36, 18);
    fillShaded(trough.cr(), 6, 42, Colour::hex(0x3a1c08).alpha(0.7), Colour::hex(0xffe8b0), 2);
    // The star comes after the trough because it covers its left end, x 0 to 40.
    star(trough.cr(), 20, 24, 20);
    out.write(trough, "img/map/star_bar_bg.png");
    Canvas fill(290, 26);
    // The fill touches the canvas edges without a margin, unlike the trough, so the picture's size
    // is the bar's size.
    roundedRect(fill.cr(), 0, 0, 290, 26, 13);
    setLinear(fill.cr(), 0, 0, 0, 26, {{0, Colour::hex(0xfff07a)}, {1, Colour::hex(0xf29a0a)}});
    cairo_fill(fill.cr());
    out.write(fill, "img/map/star_bar.png");
}

}  // namespace

// The one function here visible outside this source file. The groups share no canvas, so a new one
// can be added as a further call.
void drawMapControls(ArtWriter& out) {
    topBar(out);
    buttons(out);
    menuAndBadges(out);
}

}  // namespace art
