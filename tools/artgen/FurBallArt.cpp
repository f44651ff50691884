// Fur balls: told apart by their coat. Kind 20 is a big shaggy brown ball with long tufts, 21
// a green ball with short fur, 22 a small smooth yellow one; all have eyes and open a mouth.
#include <cmath>

#include "tools/artgen/ArmatureSheet.h"
#include "tools/artgen/Canvas.h"
#include "tools/artgen/CellCreatureArt.h"
#include "tools/artgen/Paint.h"
#include "tools/artgen/Sheet.h"

namespace art {

namespace {

const Colour kInk = Colour::hex(0x2a1406);

struct Coat {
    int kind;
    const char* idle;
    const char* mouth;
    Colour colour;
    double radius;  // of the body
    int tufts;      // 0: smooth
    double tuft;    // length of a tuft
};
const Coat kCoats[] = {
    {20, "mao", "m_zhangzui", Colour::hex(0x8a5a34), 22, 18, 9},
    {21, "luse", "l_zhangzui", Colour::hex(0x5fbf3a), 20, 12, 5},
    {22, "huang", "h_zhangzui", Colour::hex(0xf2c12e), 17, 0, 0},
};

// The ball centred in a 70-point cell; `breath` squashes it, `mouth` opens it (0 to 1).
void ball(cairo_t* cr, const Coat& coat, double breath, double mouth) {
    Saved keep(cr);
    cairo_translate(cr, 35, 37);
    cairo_scale(cr, 1 + 0.04 * breath, 1 - 0.04 * breath);
    const double r = coat.radius;
    if (coat.tufts > 0) {
        for (int i = 0; i < coat.tufts; ++i) {
            const double a = 2 * M_PI * i / coat.tufts;
            const double w = M_PI / coat.tufts;
            polygon(cr, {{r * std::cos(a - w), r * std::sin(a - w)},
                         {(r + coat.tuft) * std::cos(a), (r + coat.tuft) * std::sin(a)},
                         {r * std::cos(a + w), r * std::sin(a + w)}});
            fillShaded(cr, -r, r, coat.colour.darker(0.15), kInk, 1.5);
        }
    }
    circle(cr, 0, 0, r);
    fillShaded(cr, -r, r, coat.colour, kInk, 2);
    gloss(cr, -r * 0.35, -r * 0.45, r * 0.35, r * 0.2, 0.6);
    for (int side : {-1, 1}) {
        circle(cr, side * r * 0.35, -r * 0.15, r * 0.2);
        setColour(cr, Colour::hex(0xffffff));
        cairo_fill(cr);
        circle(cr, side * r * 0.32, -r * 0.12, r * 0.1);
        setColour(cr, kInk);
        cairo_fill(cr);
    }
    ellipse(cr, 0, r * 0.4, r * (0.2 + 0.25 * mouth), r * (0.06 + 0.3 * mouth));
    setColour(cr, Colour::hex(0x7a1010));
    cairo_fill(cr);
}

void furBallArmature(ArtWriter& out) {
    std::vector<MovementArt> moves;
    for (const Coat& coat : kCoats) {
        moves.push_back({coat.idle, 1.0, true, 6, [&coat](cairo_t* cr, double t) {
                             ball(cr, coat, std::sin(t * 2 * M_PI), 0);
                         }});
        moves.push_back({coat.mouth, 0.5, false, 5, [&coat](cairo_t* cr, double t) {
                             ball(cr, coat, 0, std::sin(t * M_PI));
                         }});
    }
    writeArmature(out, "img/armature", "maoqiu2", 70, 70, moves);
}

// Six 70-point frames in a row (420 x 70).
void effect(ArtWriter& out, const char* path, const FrameFn& frame) {
    SheetLayout layout{70, 70, 6, 6};
    Canvas c(layout.width(), layout.height());
    drawSheet(c, layout, frame);
    out.write(c, path);
}

// Tufts of the coat flying outwards and fading.
void burst(cairo_t* cr, const Colour& colour, double t, int pieces) {
    for (int i = 0; i < pieces; ++i) {
        const double a = 2 * M_PI * i / pieces + 0.3;
        const double d = 8 + 24 * t;
        circle(cr, 35 + d * std::cos(a), 35 + d * std::sin(a), 6 * (1 - 0.6 * t));
        setColour(cr, colour.alpha(1 - t));
        cairo_fill(cr);
    }
}

void furBallEffects(ArtWriter& out) {
    const Coat& c20 = kCoats[0];
    const Coat& c21 = kCoats[1];
    const Coat& c22 = kCoats[2];
    effect(out, "img/eff/s22_destroy_effect.png", [&](cairo_t* cr, int, double t) {
        burst(cr, c22.colour, t, 10);
        sparkle(cr, 35, 35, 18 * (1 - t), Colour::hex(0xfff6a0));
    });
    // A worn coat sheds its tufts.
    effect(out, "img/eff/s22_kill_eff.png",
           [&](cairo_t* cr, int, double t) { burst(cr, c20.colour, t, 8); });
    effect(out, "img/eff/s21_to_s22.png",
           [&](cairo_t* cr, int, double t) { burst(cr, c21.colour, t, 8); });
    for (const Coat& coat : kCoats) {
        const std::string kind = std::to_string(coat.kind);
        // Flying away: the ball shrinks upwards out of its cell.
        effect(out, ("img/eff/s" + kind + "_flyaway.png").c_str(),
               [&coat](cairo_t* cr, int, double t) {
                   Saved keep(cr);
                   cairo_translate(cr, 0, -30 * t);
                   cairo_translate(cr, 35 * t, 35 * t);
                   cairo_scale(cr, 1 - t, 1 - t);
                   ball(cr, coat, 0, 0);
               });
        // Birth: a ring of fur closes in and the ball pops out of it.
        effect(out, ("img/eff/s" + kind + "_birth.png").c_str(),
               [&coat](cairo_t* cr, int, double t) {
                   burst(cr, coat.colour, 1 - t, 8);
                   sparkle(cr, 35, 35, 20 * t, Colour::hex(0xffffff));
               });
    }
}

void furBallIcon(ArtWriter& out) {
    Canvas c(70, 70);
    ball(c.cr(), kCoats[2], 0, 0);
    out.write(c, "img/mark/s22.png");
}

}  // namespace

void drawFurBalls(ArtWriter& out) {
    furBallArmature(out);
    furBallEffects(out);
    furBallIcon(out);
}

}  // namespace art
