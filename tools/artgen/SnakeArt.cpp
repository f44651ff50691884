// The snake: a green head with a forked tongue (facing down, the board turns it), its tail, its
// bar and the route tiles it crawls along.
#include <cmath>

#include "tools/artgen/ArmatureSheet.h"
#include "tools/artgen/Canvas.h"
#include "tools/artgen/Families.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

// Draws the snake's animated head and tail and its still pictures. The movements are functions of
// a time t, which they turn into the amounts for tongue, lunge and flash that the head painter
// takes; the tail takes t itself. The same head painter also makes the goal icon, so a change to
// it shows in both places. All of the snake except its bar is drawn for cells of 70 units.
const Colour kInk = Colour::hex(0x2a1406);
const Colour kScales = Colour::hex(0x5aa83a);
constexpr int kCell = 70;

// `tongue` 0 in to 1 out, `lunge` leans the head forward (down), `flash` a hit.
void head(cairo_t* cr, double tongue, double lunge, double flash) {
    // Tongue, scales and eyes are all placed from this height, so the face moves as one piece; a
    // full lunge takes it from 33 to 41.
    const double y = 33 + 8 * lunge;
    // The tongue is drawn before the head, whose lower edge at y + 20 hides its root at y + 18. At
    // 0 it is skipped altogether, or the fork would still show.
    if (tongue > 0) {
        cairo_move_to(cr, 35, y + 18);
        cairo_line_to(cr, 35, y + 18 + 10 * tongue);
        cairo_line_to(cr, 31, y + 22 + 10 * tongue);
        // Goes back to the tip for the second prong, as the first line has already run on into the
        // other one.
        cairo_move_to(cr, 35, y + 18 + 10 * tongue);
        cairo_line_to(cr, 39, y + 22 + 10 * tongue);
        setColour(cr, Colour::hex(0xd02030));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    ellipse(cr, 35, y, 22, 20);
    fillShaded(cr, y - 20, y + 20, kScales.mix(Colour::hex(0xffffff), 0.6 * flash), kInk, 2.5);
    for (int k = -1; k <= 1; ++k) {  // scales over the crown
        // With y pointing down, the angles 0 to pi give the lower half of the circle, so the
        // scales hang like roof tiles.
        cairo_arc(cr, 35 + 9 * k, y - 9, 5, 0, M_PI);
        setColour(cr, Colour::hex(0x2e6a1a, 0.8));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    for (double side : {-1.0, 1.0}) {
        ellipse(cr, 35 + side * 10, y + 4, 5, 6);
        setColour(cr, Colour::hex(0xfff060));
        cairo_fill_preserve(cr);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        ellipse(cr, 35 + side * 10, y + 4, 1.5, 5);
        // No colour is set for the slit pupil: it takes the ink left over from the eye's outline.
        cairo_fill(cr);
    }
    if (flash > 0) sparkle(cr, 56, 12, 10 * flash, Colour::hex(0xfff0a0));
}

// The tail tapers to a point that wags.
void tail(cairo_t* cr, double t) {
    // The sine is 0 at both t = 0 and t = 1, so the wag of 8 units either way joins up when the
    // movement repeats.
    const double wag = 8 * std::sin(t * 2 * M_PI);
    cairo_move_to(cr, 14, 22);
    cairo_curve_to(cr, 30, 12, 44, 22, 56, 35 + wag);
    cairo_curve_to(cr, 44, 50, 28, 56, 14, 48);
    cairo_close_path(cr);
    fillShaded(cr, 12, 56, kScales, kInk, 2.5);
}

void snakeArmature(ArtWriter& out) {
    // The head is at its resting height at both ends of its three movements. In the first the
    // tongue stays in until t = 0.5 and is fully out at 0.75. In the second the head draws back 4
    // units while the flash peaks at t = 0.5, and in the third it thrusts 8 units forward with the
    // tongue out.
    std::vector<MovementArt> moves = {
        {"she_pingshi", 1.2, true, 6,
         [](cairo_t* cr, double t) {
             head(cr, t > 0.5 ? std::sin((t - 0.5) * 2 * M_PI) : 0, 0, 0);
         }},
        {"she_daji", 0.4, false, 4,
         [](cairo_t* cr, double t) { head(cr, 0, -0.5 * std::sin(t * M_PI), std::sin(t * M_PI)); }},
        {"she_qianjin", 0.5, false, 5,
         [](cairo_t* cr, double t) { head(cr, 1, std::sin(t * M_PI), 0); }},
        {"she_wei", 0.8, true, 6, tail},
    };
    writeArmature(out, "img/armature", "she", kCell, kCell, moves);
}

void snakePictures(ArtWriter& out) {
    {
        Canvas c(kCell, kCell);  // a sandy track with the print of scales
        roundedRect(c.cr(), 3, 3, 64, 64, 10);
        setColour(c.cr(), Colour::hex(0xc8a060, 0.55));
        cairo_fill(c.cr());
        for (int k = 0; k < 3; ++k) {
            cairo_arc(c.cr(), 35, 16 + 18 * k, 10, 0.2, M_PI - 0.2);
            setColour(c.cr(), Colour::hex(0x8a6030, 0.6));
            cairo_set_line_width(c.cr(), 2);
            cairo_stroke(c.cr());
        }
        out.write(c, "img/mark/snake_route.png");
    }
    {
        Canvas c(60, 10);
        // The inset of half a unit keeps the outline, 1 unit wide, whole inside the canvas.
        roundedRect(c.cr(), 0.5, 0.5, 59, 9, 4.5);
        fillShaded(c.cr(), 0, 10, Colour::hex(0x1a3a10), Colour::hex(0x0a1a02), 1);
        out.write(c, "img/mark/s_p_jindu_bg3.png");
    }
    {
        Canvas icon(kCell, kCell);  // the goal icon
        head(icon.cr(), 0.6, 0, 0);
        out.write(icon, "img/mark/snake_head.png");
    }
    // The bar's filling is 4 units smaller each way than its 60 by 10 background, which leaves a
    // margin of 2 all round when it is centred.
    Canvas c(56, 6);
    roundedRect(c.cr(), 0, 0, 56, 6, 3);
    fillShaded(c.cr(), 0, 6, Colour::hex(0xf0d020), Colour::hex(0x5a4a00), 0.8);
    out.write(c, "img/mark/s_p_jindu3.png");
}

}  // namespace

void drawSnake(ArtWriter& out) {
    snakeArmature(out);
    snakePictures(out);
}

}  // namespace art
