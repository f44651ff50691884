// The mouse: a grey mole-like mouse with round ears and pink nose that burrows and surfaces,
// its arrow, the route tiles (start, path, dug tunnel, home) with their borders and hints, the
// home's ring and the walking marks.
#include <cmath>
#include <string>

#include "tools/artgen/ArmatureSheet.h"
#include "tools/artgen/Canvas.h"
#include "tools/artgen/Families.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

// Draws the mouse and the tiles, marks and flags of its route, each in a square cell. The mouse
// function takes how far the animal is out of the ground and how open its eyes are, and the goal
// icon and the animated movements reuse it with different values. Movements are callbacks over a
// time t that are passed together to writeArmature. The route pictures come from small helpers
// that differ by colour, width or a flag, and the footprints are one drawing turned four ways.
const Colour kInk = Colour::hex(0x2a1406);
// Many coordinates below are written out for a cell of 70, such as 35 for its centre, so changing
// this value alone does not scale the pictures.
constexpr int kCell = 70;

// `rise` 1 above ground to 0 gone below; `eyes` open to shut.
void mouse(cairo_t* cr, double rise, double eyes) {
    // This return is what empties the cell at rise 0. The shift of 40 further down would put the
    // ear tops at 49, still above the ground line at 60.
    if (rise <= 0) return;
    Saved s(cr);
    cairo_rectangle(cr, 0, 0, kCell, 60);  // the ground line hides what is below it
    cairo_clip(cr);
    // The clip is set before this shift, so the ground line stays at y 60 while the animal slides
    // behind it. A rise of 0.5 lowers it by 20.
    cairo_translate(cr, 0, 40 * (1 - rise));
    // The ears come before the head, which then covers their lower parts.
    for (double x : {20.0, 50.0}) {
        circle(cr, x, 18, 9);
        fillShaded(cr, 9, 27, Colour::hex(0x8a8a96), kInk, 2);
        circle(cr, x, 18, 4.5);
        setColour(cr, Colour::hex(0xf0b0c0));
        cairo_fill(cr);
    }
    ellipse(cr, 35, 38, 22, 22);
    fillShaded(cr, 16, 60, Colour::hex(0x9a9aa8), kInk, 2.5);
    for (double x : {27.0, 43.0}) {
        // Below 0.3 the eye becomes a short line. Above that it is a dot of radius 3 times eyes,
        // so never smaller than 0.9.
        if (eyes < 0.3) {
            cairo_move_to(cr, x - 3, 33);
            cairo_line_to(cr, x + 3, 33);
            setColour(cr, kInk);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        } else {
            circle(cr, x, 33, 3 * eyes);
            setColour(cr, kInk);
            cairo_fill(cr);
        }
    }
    circle(cr, 35, 42, 4);
    setColour(cr, Colour::hex(0xff7a9a));
    cairo_fill(cr);
    // The four whiskers are collected in one path and stroked once after the loops.
    for (double side : {-1.0, 1.0}) {  // whiskers
        for (double dy : {-2.0, 2.0}) {
            cairo_move_to(cr, 35 + side * 7, 43);
            cairo_line_to(cr, 35 + side * 20, 43 + dy * 2);
        }
    }
    setColour(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void dirt(cairo_t* cr, double spread) {
    for (int i = 0; i < 6; ++i) {
        // The six clods fan out evenly over the ground, from 18 to 162 degrees in steps of 28.8.
        const double a = M_PI * (0.1 + 0.16 * i);
        // At spread 0 the clods lie together at (35, 60), fully opaque. At spread 1 they are up to
        // 18 higher and half transparent.
        circle(cr, 35 - std::cos(a) * 26 * spread, 60 - std::sin(a) * 18 * spread, 4);
        setColour(cr, Colour::hex(0x7a5228, 1 - 0.5 * spread));
        cairo_fill(cr);
    }
}

void mouseArmature(ArtWriter& out) {
    // Times are fractions of a movement. The blink lasts from 0.75 to 0.875, an eighth of the
    // loop, which is one frame's share of the eight. The two digging movements mirror each other:
    // one lowers the mouse with shut eyes while the dirt flies out, the other raises it with open
    // eyes while the dirt gathers.
    std::vector<MovementArt> moves = {
        {"zhayan", 1.6, true, 8,
         [](cairo_t* cr, double t) { mouse(cr, 1, t >= 0.75 && t < 0.875 ? 0 : 1); }},
        {"zhuandi", 0.35, false, 4,
         [](cairo_t* cr, double t) {
             mouse(cr, 1 - t, 0);
             dirt(cr, t);
         }},
        {"zhuanchu", 0.4, false, 4,
         [](cairo_t* cr, double t) {
             mouse(cr, t, 1);
             dirt(cr, 1 - t);
         }},
        // The arrow at the cell's lower edge points down; the board turns it.
        {"jiantou", 0.8, true, 4,
         [](cairo_t* cr, double t) {
             // The arrow swings 4 either way around 58, so its tip reaches y 66 at most and stays
             // inside the cell.
             const double y = 58 + 4 * std::sin(t * 2 * M_PI);
             polygon(cr, {{27, y - 8}, {43, y - 8}, {35, y + 4}});
             fillShaded(cr, y - 8, y + 4, Colour::hex(0xffd040), kInk, 1.5);
         }},
    };
    writeArmature(out, "img/mouse", "dishu", kCell, kCell, moves);
}

// The alpha lets whatever lies under the tile show through, and hole adds a dark burrow opening on
// top.
void tile(ArtWriter& out, const char* file, uint32_t fill, double alpha, bool hole) {
    Canvas c(kCell, kCell);
    cairo_t* cr = c.cr();
    roundedRect(cr, 2, 2, 66, 66, 12);
    setColour(cr, Colour::hex(fill, alpha));
    cairo_fill(cr);
    if (hole) {
        ellipse(cr, 35, 40, 18, 12);
        fillShaded(cr, 28, 52, Colour::hex(0x3a2410), kInk, 2);
    }
    out.write(c, file);
}

void edge(ArtWriter& out, const char* file, uint32_t colour, double width) {
    Canvas c(kCell, kCell);
    // Adding half the width keeps the line's upper side at y 2 for any thickness: a width of 3
    // covers 2 to 5, a width of 6 covers 2 to 8.
    cairo_move_to(c.cr(), 4, 2 + width / 2);
    cairo_line_to(c.cr(), 66, 2 + width / 2);
    setColour(c.cr(), Colour::hex(colour));
    cairo_set_line_width(c.cr(), width);
    // Round caps add half the width at both ends, so a line of width 6 runs from x 1 to 69, just
    // inside the cell.
    cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
    cairo_stroke(c.cr());
    out.write(c, file);
}

void flag(ArtWriter& out, const char* file, uint32_t colour) {
    Canvas c(kCell, kCell);
    cairo_move_to(c.cr(), 22, 62);
    cairo_line_to(c.cr(), 22, 10);
    setColour(c.cr(), kInk);
    cairo_set_line_width(c.cr(), 3);
    cairo_stroke(c.cr());
    // The cloth follows the pole and covers its upper part.
    polygon(c.cr(), {{22, 10}, {52, 20}, {22, 30}});
    fillShaded(c.cr(), 10, 30, Colour::hex(colour), kInk, 1.5);
    out.write(c, file);
}

void routePictures(ArtWriter& out) {
    tile(out, "img/mouse/map_start.png", 0x9a7040, 0.75, true);
    tile(out, "img/mouse/map_route1.png", 0xd8b880, 0.55, false);
    tile(out, "img/mouse/map_route2.png", 0x6a4420, 0.8, false);
    {
        Canvas c(kCell, kCell);  // home: a little burrow door
        roundedRect(c.cr(), 2, 2, 66, 66, 12);
        setColour(c.cr(), Colour::hex(0xd8b880, 0.55));
        cairo_fill(c.cr());
        // From pi to 0 cairo_arc goes on to the next full turn, which leads over the top from (17,
        // 44) to (53, 44). The lines then add the straight sides and the sill at y 58.
        cairo_arc(c.cr(), 35, 44, 18, M_PI, 0);
        cairo_line_to(c.cr(), 53, 58);
        cairo_line_to(c.cr(), 17, 58);
        cairo_close_path(c.cr());
        fillShaded(c.cr(), 26, 58, Colour::hex(0xb04a2a), kInk, 2);
        out.write(c, "img/mouse/map_end.png");
    }
    edge(out, "img/mouse/map_line.png", 0x5a3a18, 3);
    edge(out, "img/mouse/map_hint.png", 0xfff080, 6);
    Canvas ring(kCell, kCell);
    // With half of the line's width added, the ring reaches 32 from the centre and fits the cell.
    circle(ring.cr(), 35, 35, 30);
    setColour(ring.cr(), Colour::hex(0xfff060, 0.9));
    cairo_set_line_width(ring.cr(), 4);
    cairo_stroke(ring.cr());
    out.write(ring, "img/mouse/huan.png");
    flag(out, "img/mouse/start.png", 0x40c040);
    flag(out, "img/mouse/end.png", 0xe04030);
}

// Footprints that trail behind the walking mouse, one picture per direction.
void headings(ArtWriter& out) {
    const char* files[] = {"img/mouse/shang.png", "img/mouse/xia.png", "img/mouse/zuo.png",
                           "img/mouse/you.png"};
    // Matches files by index, so keep both lists in the same order. Unturned, the prints lie above
    // the centre and grow stronger towards it, which reads as walking down. Half a turn gives up,
    // a quarter turn left and the negative quarter right.
    const double turns[] = {M_PI, 0, M_PI / 2, -M_PI / 2};
    for (int d = 0; d < 4; ++d) {
        Canvas c(kCell, kCell);
        // Moving the origin to the cell's centre first makes the turn pivot there.
        cairo_translate(c.cr(), 35, 35);
        cairo_rotate(c.cr(), turns[d]);
        for (int k = 0; k < 3; ++k) {
            // Prints alternate between 6 left and 6 right of the track, and the alpha below rises
            // from 0.3 through 0.5 to 0.7 towards the newest.
            ellipse(c.cr(), (k % 2 ? 6 : -6), -24 + 9 * k, 3, 4);
            setColour(c.cr(), Colour::hex(0x5a3a18, 0.3 + 0.2 * k));
            cairo_fill(c.cr());
        }
        out.write(c, files[d]);
    }
}

}  // namespace

void drawMouse(ArtWriter& out) {
    {
        Canvas icon(kCell, kCell);  // the goal icon
        // Fully risen with open eyes, the same picture that starts the blinking movement.
        mouse(icon.cr(), 1, 1);
        out.write(icon, "img/mouse/mouse.png");
    }
    mouseArmature(out);
    routePictures(out);
    headings(out);
}

}  // namespace art
