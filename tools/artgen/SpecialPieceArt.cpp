// The special pieces of the piece layer: mushrooms by colour with their face armature, the
// monsters by colour (each in its fruit's colour, told apart by its fruit on the belly too),
// the two stones and the snake's body and tail.
#include <cmath>
#include <string>

#include "tools/artgen/ArmatureSheet.h"
#include "tools/artgen/Canvas.h"
#include "tools/artgen/Families.h"
#include "tools/artgen/FruitDesign.h"
#include "tools/artgen/Paint.h"
#include "tools/artgen/PieceFamilies.h"

namespace art {

namespace {

const Colour kInk = Colour::hex(0x2a1406);
constexpr int kCell = 70;

// A mushroom cap in the fruit's colour with white spots, on a cream stem.
void mushroom(cairo_t* cr, int colour) {
    const Colour cap = fruitDesign(colour).base;
    roundedRect(cr, 24, 34, 22, 28, 8);
    fillShaded(cr, 34, 62, Colour::hex(0xf6ecd2), kInk, 2);
    cairo_new_path(cr);
    cairo_arc(cr, 35, 38, 30, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillShaded(cr, 8, 38, cap, kInk, 2.5);
    const double spots[][3] = {{22, 26, 4.5}, {37, 17, 5}, {50, 28, 4}};
    for (const auto& s : spots) {
        circle(cr, s[0], s[1], s[2]);
        setColour(cr, Colour::hex(0xffffff, 0.9));
        cairo_fill(cr);
    }
    gloss(cr, 26, 18, 8, 4, 0.5);
}

void mushroomPictures(ArtWriter& out) {
    for (int colour = 1; colour <= 6; ++colour) {
        Canvas c(kCell, kCell);
        mushroom(c.cr(), colour);
        out.write(c, "img/zelka/mogu" + std::to_string(colour) + ".png");
    }
}

// The mushroom's face on its stem: eyes that look left, right or up (look1 to look3).
void face(cairo_t* cr, double dx, double dy, double blink) {
    for (double x : {29.0, 41.0}) {
        ellipse(cr, x, 44, 3.5, 4.5 * (1 - blink) + 0.5);
        setColour(cr, Colour::hex(0xffffff));
        cairo_fill(cr);
        circle(cr, x + dx, 44 + dy, 1.8 * (1 - blink) + 0.2);
        setColour(cr, kInk);
        cairo_fill(cr);
    }
}

void mushroomArmature(ArtWriter& out) {
    std::vector<MovementArt> moves;
    static const double look[3][2] = {{-1.5, 0}, {1.5, 0}, {0, -1.5}};
    for (int k = 0; k < 3; ++k) {
        moves.push_back(
            {"look" + std::to_string(k + 1), 0.8 + 0.4 * k, false, 6, [k](cairo_t* cr, double t) {
                 double s = std::sin(t * M_PI);
                 face(cr, look[k][0] * s, look[k][1] * s, t > 0.85 ? 1 : 0);
             }});
    }
    moves.push_back({"guang", 0.8, true, 6, [](cairo_t* cr, double t) {
                         double a = 0.35 + 0.35 * std::sin(t * 2 * M_PI);
                         circle(cr, 35, 35, 31);
                         setRadial(cr, 35, 35, 12, 35, 35, 33,
                                   {{0, Colour::hex(0xfff6a0, 0)}, {1, Colour::hex(0xffe040, a)}});
                         cairo_fill(cr);
                     }});
    moves.push_back({"boom", 0.4, false, 6, [](cairo_t* cr, double t) {
                         raysPath(cr, 35, 35, 12 + 22 * t, 10, 0.4);
                         setColour(cr, Colour::hex(0xfff0a0, 1 - t));
                         cairo_fill(cr);
                         circle(cr, 35, 35, 8 + 20 * t);
                         setColour(cr, Colour::hex(0xffffff, 0.8 * (1 - t)));
                         cairo_fill(cr);
                     }});
    writeArmature(out, "img/armature", "mushroom", kCell, kCell, moves);
}

// A round furry monster in the fruit's colour, horns on top, its fruit on the belly;
// `squash` flattens it for the jump (negative stretches it).
void monster(cairo_t* cr, int colour, double squash, double lift) {
    const Colour body = fruitDesign(colour).base;
    const double cy = 40 - lift, ry = 24 * (1 - 0.18 * squash), rx = 26 * (1 + 0.12 * squash);
    for (int side = -1; side <= 1; side += 2) {
        polygon(cr, {{35 + side * 12.0, cy - ry + 6},
                     {35 + side * 20.0, cy - ry - 8},
                     {35 + side * 22.0, cy - ry + 10}});
        fillShaded(cr, cy - ry - 8, cy - ry + 10, Colour::hex(0xf4e6c0), kInk, 1.5);
    }
    ellipse(cr, 35, cy, rx, ry);
    fillShaded(cr, cy - ry, cy + ry, body, kInk, 2.5);
    for (int side = -1; side <= 1; side += 2) {
        circle(cr, 35 + side * 9, cy - 8, 6);
        setColour(cr, Colour::hex(0xffffff));
        cairo_fill(cr);
        circle(cr, 35 + side * 9, cy - 7, 3);
        setColour(cr, kInk);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 27, cy + 2);
    cairo_curve_to(cr, 31, cy + 7, 39, cy + 7, 43, cy + 2);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    drawFruit(cr, colour, 35, cy + 13, 16);
}

void monsterArt(ArtWriter& out) {
    static const char* const names[] = {"cai_xiong_cheng", "cai_xiong_lu", "cai_xiong_huang",
                                        "cai_xiong_lan", "cai_xiong_zi"};
    for (int colour = 1; colour <= 5; ++colour) {
        std::vector<MovementArt> moves;
        moves.push_back({"pingshi", 1.2, true, 6, [colour](cairo_t* cr, double t) {
                             monster(cr, colour, 0.15 * std::sin(t * 2 * M_PI), 0);
                         }});
        moves.push_back({"tiao", 0.3, false, 6, [colour](cairo_t* cr, double t) {
                             double s = std::sin(t * M_PI);
                             monster(cr, colour, t < 0.2 ? 1 - 5 * t : -0.6 * s, 8 * s);
                         }});
        writeArmature(out, "img/armature", names[colour - 1], kCell, kCell, moves);
    }
    Canvas icon(kCell, kCell);
    monster(icon.cr(), 1, 0, 0);
    out.write(icon, "img/zelka/monster.png");
}

// A grey boulder; the second stone sits on a wooden sled with arrows, for it can be swapped.
void stone(ArtWriter& out, bool swappable, const char* file) {
    Canvas c(kCell, kCell);
    cairo_t* cr = c.cr();
    auto shape = [](cairo_t* x) {
        polygon(x, {{12, 50}, {8, 32}, {20, 14}, {42, 9}, {60, 22}, {63, 44}, {52, 60}, {24, 62}});
    };
    softShadow(cr, shape, 0, 2, 3, Colour::hex(0, 0.5));
    shape(cr);
    fillShaded(cr, 9, 62, Colour::hex(swappable ? 0xa89a88 : 0x8a8f96), kInk, 2.5);
    cairo_move_to(cr, 22, 28);
    cairo_line_to(cr, 33, 36);
    cairo_line_to(cr, 30, 48);
    cairo_move_to(cr, 44, 20);
    cairo_line_to(cr, 50, 34);
    setColour(cr, kInk.alpha(0.45));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    gloss(cr, 28, 20, 9, 5, 0.45);
    if (swappable) {
        for (int side = -1; side <= 1; side += 2) {
            const double x = 35 + side * 28;
            polygon(cr, {{x, 35}, {x - side * 7.0, 28}, {x - side * 7.0, 42}});
            fillShaded(cr, 28, 42, Colour::hex(0xffd040), kInk, 1.5);
        }
    }
    out.write(c, file);
}

// A scaled segment of the snake's body, green with a paler belly band.
void snakeSegment(cairo_t* cr, double wag) {
    circle(cr, 35 + wag, 35, 24);
    fillShaded(cr, 11, 59, Colour::hex(0x5aa83a), kInk, 2.5);
    ellipse(cr, 35 + wag, 40, 14, 9);
    setColour(cr, Colour::hex(0xd8e88a, 0.9));
    cairo_fill(cr);
    for (int k = -1; k <= 1; ++k) {
        cairo_arc(cr, 35 + wag + 10 * k, 24, 5, 0, M_PI);
        setColour(cr, Colour::hex(0x2e6a1a, 0.8));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
}

void snakeArt(ArtWriter& out) {
    Canvas body(kCell, kCell);
    snakeSegment(body.cr(), 0);
    out.write(body, "img/mark/snake_body.png");
    // The tail's wag is a movement of the snake's own armature "she" (SnakeArt.cpp).
}

}  // namespace

void drawSpecialPieces(ArtWriter& out) {
    mushroomPictures(out);
    mushroomArmature(out);
    monsterArt(out);
    stone(out, false, "img/mark/fruit_stone_a.png");
    stone(out, true, "img/mark/fruit_stone_b.png");
    snakeArt(out);
    drawConveyors(out);
    drawRescueAnimals(out);
}

}  // namespace art
