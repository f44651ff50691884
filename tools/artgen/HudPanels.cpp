// The large pieces of the head-up display: the wooden top panel and prop shelf, clouds, the
// score bar and its marker, the plates of the level and move counters and the goal banner.
#include <cmath>

#include "tools/artgen/Families.h"
#include "tools/artgen/FruitDesign.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

// Paints the large still pictures of the head-up display with cairo and hands each one to the
// ArtWriter as a PNG. Each picture gets its own Canvas, on which shapes are laid from back to
// front, such as shadow, outline, rim and face. woodPanel and garland serve both the top panel and
// the prop shelf, and plate serves the level, moves and time counters. drawHudPanels runs all the
// painters.
const Colour kWood = Colour::hex(0xa5673a);
const Colour kWoodLine = Colour::hex(0x4a2410);
const Colour kCream = Colour::hex(0xfff1cf);
const Colour kLeaf = Colour::hex(0x46b02c);

// A wooden board: planks with grain, a cream trim and a dark outline. `radii` round the
// corners top-left, top-right, bottom-right, bottom-left.
void woodPanel(cairo_t* cr, double x, double y, double w, double h, const double radii[4]) {
    // Traces the board shrunk by `inset` on each side. Each radius loses the same amount, down to
    // zero, so outline, trim and wood stay parallel round the corners: 34 becomes 26 at inset 8.
    // The arcs start at the top right while `radii` starts at the top left, hence the order 1, 2,
    // 3, 0; cairo joins them with straight edges.
    auto shape = [&](cairo_t* c, double inset) {
        double r[4];
        for (int i = 0; i < 4; ++i) r[i] = std::max(0.0, radii[i] - inset);
        double x0 = x + inset, y0 = y + inset, x1 = x + w - inset, y1 = y + h - inset;
        cairo_new_sub_path(c);
        cairo_arc(c, x1 - r[1], y0 + r[1], r[1], -M_PI / 2, 0);
        cairo_arc(c, x1 - r[2], y1 - r[2], r[2], 0, M_PI / 2);
        cairo_arc(c, x0 + r[3], y1 - r[3], r[3], M_PI / 2, M_PI);
        cairo_arc(c, x0 + r[0], y0 + r[0], r[0], M_PI, 1.5 * M_PI);
        cairo_close_path(c);
    };
    softShadow(
        cr, [&](cairo_t* c) { shape(c, 0); }, 0, 4, 6, Colour::hex(0, 0.45));
    // Three fills, each smaller than the last, leave 3 units of dark outline and 5 of cream around
    // the wood.
    shape(cr, 0);
    setColour(cr, kWoodLine);
    cairo_fill(cr);
    shape(cr, 3);
    setColour(cr, kCream);
    cairo_fill(cr);
    shape(cr, 8);
    setLinear(cr, 0, y, 0, y + h, {{0, kWood.lighter(0.15)}, {1, kWood.darker(0.2)}});
    // The path is kept so that it can become the clip, which holds the seams and grain inside the
    // wood.
    cairo_fill_preserve(cr);
    Saved clip(cr);
    cairo_clip(cr);
    const double plank = 34;
    // Each seam is a dark band 3 high with a light edge 1.5 high under it. For the top panel (y
    // -20, h 206) they fall at 22, 56, 90, 124 and 158; 192 is past the board's end at 186.
    for (double py = y + 8 + plank; py < y + h; py += plank) {
        cairo_rectangle(cr, x, py - 1.5, w, 3);
        setColour(cr, kWoodLine.alpha(0.45));
        cairo_fill(cr);
        cairo_rectangle(cr, x, py + 1.5, w, 1.5);
        setColour(cr, kWood.lighter(0.35).alpha(0.5));
        cairo_fill(cr);
    }
    setColour(cr, kWoodLine.alpha(0.16));
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i < int(w / 23); ++i) {
        // The remainders scatter the grain without a random source, so each run gives the same
        // board. With x -10, y -20 and h 206, stroke 1 starts at (27, 47). int(h - 20) is a
        // divisor and must not be zero.
        double gx = x + 10 + i * 23 + (i * 37 % 11), gy = y + 14 + (i * 53 % int(h - 20));
        cairo_move_to(cr, gx, gy);
        cairo_curve_to(cr, gx + 20, gy - 3, gx + 30, gy + 3, gx + 52, gy);
        cairo_stroke(cr);
    }
    // The clip is still in force, so only the inner half of this 3-unit line shows.
    shape(cr, 8);
    setColour(cr, kWoodLine.alpha(0.6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Leaves and little fruits along an edge of a panel at height y.
void garland(cairo_t* cr, double y, double width, bool hangDown) {
    // Turns the garland over: when it hangs, leaves point at 90 plus or minus 35 and fruits sit 6
    // below y; otherwise both go upward. For a width of 640 the leaves stand 44 apart, from 12 to
    // 628.
    double side = hangDown ? 1 : -1;
    for (int i = 0; i < 15; ++i) {
        double x = 12 + i * (width - 24) / 14;
        double a = (hangDown ? 90 : -90) + ((i % 2) ? 35 : -35);
        drawLeaf(cr, x, y, a, 22, 12, kLeaf.mix(Colour::hex(0x8ad03a), (i % 3) * 0.2));
    }
    // Drawn after the leaves so that the fruits lie over them; the kinds run 1, 3, 5, 1, 3.
    for (int i = 0; i < 5; ++i) {
        double x = 64 + i * (width - 128) / 4;
        drawFruit(cr, 1 + (i * 2) % 6, x, y + side * 6, 28);
    }
}

// The panel ends, garland and all, above the top frame of a board of nine rows (whose tiles
// reach 923 points up the screen), so no row is hidden under it.
void topPanel(ArtWriter& out) {
    Canvas c(640, 208);
    const double radii[4] = {0, 0, 34, 34};
    // The board overshoots the canvas by 10 at the sides and 20 at the top, so its trim there is
    // cut off and the lower rim shows, at y 186. The 22 units beneath hold the shadow and the
    // hanging garland.
    woodPanel(c.cr(), -10, -20, 660, 206, radii);
    garland(c.cr(), 184, 640, true);
    out.write(c, "img/hud/top_bg.png");
}

// The top panel turned over: the board runs to y 194 on a canvas 172 high, which cuts off its
// lower rim, and the 14 units above it leave room for the upright garland.
void propShelf(ArtWriter& out) {
    Canvas c(640, 172);
    const double radii[4] = {34, 34, 0, 0};
    woodPanel(c.cr(), -10, 14, 660, 180, radii);
    garland(c.cr(), 16, 640, false);
    out.write(c, "img/hud/tool_bg.png");
}

void cloud(ArtWriter& out, int w, int h, const char* name) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    auto shape = [w, h](cairo_t* x) { cloudPath(x, 0, 0, w, h * 0.92); };
    softShadow(cr, shape, 0, 3, 4, Colour::hex(0x2a4a8a, 0.35));
    shape(cr);
    setLinear(
        cr, 0, 0, 0, h,
        {{0, Colour::hex(0xffffff)}, {0.6, Colour::hex(0xf2f7ff)}, {1, Colour::hex(0xc4d6f4)}});
    cairo_fill(cr);
    out.write(c, name);
}

// The score bar: a dark trough and the fill that the percentage uncovers.
void scoreBar(ArtWriter& out) {
    {
        Canvas c(400, 34);
        cairo_t* cr = c.cr();
        roundedRect(cr, 1, 1, 398, 32, 16);
        setColour(cr, kWoodLine);
        cairo_fill(cr);
        roundedRect(cr, 3.5, 3.5, 393, 27, 13.5);
        setColour(cr, kCream);
        cairo_fill(cr);
        roundedRect(cr, 7, 6.5, 386, 21, 10.5);
        setLinear(cr, 0, 6, 0, 28, {{0, Colour::hex(0x2a1606)}, {1, Colour::hex(0x5a3416)}});
        cairo_fill(cr);
        out.write(c, "img/hud/score_bar_bg.png");
    }
    Canvas c(370, 20);
    cairo_t* cr = c.cr();
    roundedRect(cr, 0, 0, 370, 20, 10);
    // The colours run along the full length, not the filled part, so a given point of the bar
    // keeps its colour however much is uncovered.
    setLinear(
        cr, 0, 0, 370, 0,
        {{0, Colour::hex(0x3ec43a)}, {0.5, Colour::hex(0xb8e23a)}, {1, Colour::hex(0xffc92a)}});
    cairo_fill_preserve(cr);
    Saved clip(cr);
    cairo_clip(cr);
    // Slanted stripes 8 wide and 16 apart, leaning 8 to the right at the top. The loop runs past
    // both ends and the clip trims them to the rounded bar.
    for (int i = -1; i < 26; ++i) {
        double x = i * 16;
        polygon(cr, {{x, 20}, {x + 8, 20}, {x + 16, 0}, {x + 8, 0}});
    }
    setColour(cr, Colour::hex(0xffffff, 0.16));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, 370, 9);
    setLinear(cr, 0, 0, 0, 9, {{0, Colour::hex(0xffffff, 0.6)}, {1, Colour::hex(0xffffff, 0.1)}});
    cairo_fill(cr);
    out.write(c, "img/hud/score_bar.png");
}

// The marker that walks along the score bar: a little turtle.
void turtle(ArtWriter& out) {
    Canvas c(56, 46);
    cairo_t* cr = c.cr();
    const Colour skin = Colour::hex(0x9ad85a), shell = Colour::hex(0x3f9a3a);
    auto legs = [](cairo_t* x) {
        ellipse(x, 14, 36, 6, 5);
        ellipse(x, 36, 37, 6, 5);
        ellipse(x, 47, 22, 8, 7);
        ellipse(x, 6, 26, 5, 3);
    };
    softShadow(
        cr, [](cairo_t* x) { ellipse(x, 27, 28, 24, 15); }, 0, 2, 3, Colour::hex(0, 0.4));
    // Legs, head and tail go down first so that the shell covers their inner ends; the rim drawn
    // later hides the shell's flat lower edge at y 32.
    legs(cr);
    fillShaded(cr, 15, 42, skin, skin.darker(0.6), 1.6);
    circle(cr, 49, 20, 1.8);
    setColour(cr, Colour::hex(0x1a1a1a));
    cairo_fill(cr);
    auto dome = [](cairo_t* x) {
        cairo_move_to(x, 5, 32);
        cairo_curve_to(x, 6, 6, 44, 6, 45, 32);
        cairo_close_path(x);
    };
    dome(cr);
    fillShaded(cr, 10, 32, shell, shell.darker(0.6), 2);
    const double plates[][2] = {{25, 18}, {15, 26}, {35, 26}, {25, 28}};
    for (auto& p : plates) {
        starPath(cr, p[0], p[1], 6, 5.5, 5, 30);
        setColour(cr, shell.lighter(0.35));
        cairo_fill(cr);
    }
    roundedRect(cr, 3, 30, 44, 5, 2.5);
    fillShaded(cr, 30, 35, Colour::hex(0xf4d46a), Colour::hex(0x6a4a10), 1.2);
    gloss(cr, 19, 13, 8, 4, 0.55);
    out.write(c, "img/hud/wugui.png");
}

// A round plate of cream and wood, for the level and the moves or time counter.
void plate(cairo_t* cr, double cx, double cy, double rx, double ry) {
    softShadow(
        cr, [&](cairo_t* x) { ellipse(x, cx, cy, rx, ry); }, 0, 3, 4, Colour::hex(0, 0.45));
    ellipse(cr, cx, cy, rx, ry);
    setColour(cr, kWoodLine);
    cairo_fill(cr);
    ellipse(cr, cx, cy, rx - 3, ry - 3);
    setLinear(cr, 0, cy - ry, 0, cy + ry, {{0, kCream}, {1, Colour::hex(0xf0cf8a)}});
    cairo_fill(cr);
    // The hollow sits 2 lower than the rim, so the cream is 8 thick at the top, 6 at the sides and
    // 4 at the bottom. Its gradient runs dark to light, against the rim's, which makes it look
    // sunken. Both radii must be above 9.
    ellipse(cr, cx, cy + 2, rx - 9, ry - 9);
    setLinear(cr, 0, cy - ry, 0, cy + ry, {{0, Colour::hex(0x5a2f12)}, {1, Colour::hex(0x8a5226)}});
    cairo_fill(cr);
}

void counterPlates(ArtWriter& out) {
    {
        Canvas c(112, 104);
        plate(c.cr(), 56, 54, 52, 46);
        out.write(c, "img/hud/moves_bg.png");
    }
    {
        Canvas c(112, 104);
        cairo_t* cr = c.cr();
        plate(cr, 56, 54, 52, 46);
        setColour(cr, kCream.alpha(0.6));
        for (int i = 0; i < 12; ++i) {
            double a = i * M_PI / 6;
            // The dots at the four quarters, where i divides by 3, are larger. The ring is centred
            // on y 56, not 54, to follow the plate's lowered hollow, and stays 4 inside its edge
            // of 43 by 37.
            circle(cr, 56 + 39 * std::cos(a), 56 + 33 * std::sin(a), i % 3 ? 1.3 : 2.2);
            cairo_fill(cr);
        }
        out.write(c, "img/hud/time_bg.png");
    }
    {
        Canvas c(96, 70);
        cairo_t* cr = c.cr();
        plate(cr, 48, 36, 44, 32);
        TextStyle caption;
        caption.size = 13;
        caption.fill = {{0, kCream}, {1, Colour::hex(0xffd98a)}};
        caption.outline = kWoodLine;
        caption.outlineWidth = 2;
        caption.shadow = false;
        drawText(cr, "LEVEL", 48, 18, caption);
        out.write(c, "img/hud/level_bg.png");
    }
    {
        Canvas c(124, 116);
        cairo_t* cr = c.cr();
        ellipse(cr, 62, 58, 60, 54);
        setRadial(cr, 62, 58, 30, 62, 58, 60,
                  {{0, Colour::hex(0xfff4a0, 0.8)}, {1, Colour::hex(0xfff4a0, 0)}});
        cairo_fill(cr);
        out.write(c, "img/hud/top_bushu_bg.png");
    }
}

// The opening banner: the target score on the left, the goals flying in on the right.
void goalBanner(ArtWriter& out) {
    Canvas c(600, 230);
    cairo_t* cr = c.cr();
    auto card = [](cairo_t* x) { roundedRect(x, 10, 26, 580, 190, 30); };
    softShadow(cr, card, 0, 6, 8, Colour::hex(0, 0.5));
    card(cr);
    setColour(cr, kWoodLine);
    cairo_fill(cr);
    roundedRect(cr, 14, 30, 572, 182, 27);
    setLinear(cr, 0, 30, 0, 212, {{0, kCream}, {1, Colour::hex(0xf6d89a)}});
    cairo_fill(cr);
    roundedRect(cr, 26, 62, 548, 138, 18);
    setColour(cr, Colour::hex(0xe8c27a, 0.6));
    cairo_fill(cr);
    cairo_move_to(cr, 300, 74);
    cairo_line_to(cr, 300, 188);
    setColour(cr, Colour::hex(0xb88a4a, 0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The ribbon across the top.
    auto ribbon = [](cairo_t* x) {
        polygon(x, {{150, 6}, {450, 6}, {470, 29}, {450, 52}, {150, 52}, {130, 29}});
    };
    // Painted after the card because the ribbon straddles its top edge at y 26; the title shares
    // the ribbon's middle, y 29.
    softShadow(cr, ribbon, 0, 3, 3, Colour::hex(0, 0.4));
    ribbon(cr);
    fillShaded(cr, 6, 52, Colour::hex(0xe8403a), Colour::hex(0x6a0a0a), 2.5);
    TextStyle title;
    title.size = 30;
    title.fill = {{0, Colour::hex(0xffffff)}, {1, Colour::hex(0xffe6a0)}};
    title.outline = Colour::hex(0x6a0a0a);
    title.outlineWidth = 3;
    drawText(cr, "Level Goals", 300, 29, title);
    TextStyle caption;
    caption.size = 22;
    caption.fill = {{0, Colour::hex(0xa85a1a)}, {1, Colour::hex(0x7a3a0a)}};
    caption.outlineWidth = 0;
    caption.shadow = false;
    drawText(cr, "Target score", 160, 88, caption);
    drawText(cr, "Collect", 440, 88, caption);
    out.write(c, "img/hud/goal_banner.png");
}

}  // namespace

// Writes twelve pictures, each under its own path. No painter uses what another made.
void drawHudPanels(ArtWriter& out) {
    topPanel(out);
    propShelf(out);
    cloud(out, 180, 84, "img/hud/top_cloud.png");
    cloud(out, 130, 60, "img/hud/cloud.png");
    scoreBar(out);
    turtle(out);
    counterPlates(out);
    goalBanner(out);
}

}  // namespace art
