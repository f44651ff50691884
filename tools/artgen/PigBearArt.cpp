// The 2 x 2 creatures: the wild boar (tusks, snout, bristly mane) and the bear (round ears,
// pale muzzle), their bars, hit-point digits and the boar's healing glow. Each creature fills
// the 140-point square of its four cells.
#include <cmath>
#include <string>
#include <utility>

#include "tools/artgen/ArmatureSheet.h"
#include "tools/artgen/Canvas.h"
#include "tools/artgen/Families.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

// Draws the two creatures as functions of a Pose, and builds their animations by turning a time t
// into a Pose and drawing it. Each movement is a callback stored in a list that writeArmature
// receives. All creature coordinates are fixed in a 140 x 140 square with the floor at y 120, and
// placeBody bends that whole space, so the parts need no adjusting for squash or fall. The still
// pictures reuse the same draw functions.
const Colour kInk = Colour::hex(0x2a1406);
constexpr int kSide = 140;

// How a creature looks in one picture: eyes open (1) to shut (0), a hit's flash, anger, a
// dizzy spin, a fall (0 standing, 1 flat) and a squash of the body.
struct Pose {
    // Eyes under 0.2 are drawn shut, and anger counts only as above 0 or not. A negative squash
    // stretches the body upwards. Only the bear uses arms, from 0 (down) to 1 (overhead), and only
    // the boar uses hurt.
    double eyes = 1, flash = 0, anger = 0, dizzy = -1, fall = 0, squash = 0, arms = 0;
    bool hurt = false;
};

void eye(cairo_t* cr, double x, double y, double open, double anger) {
    // A line stands in for the shut eye, which also keeps the ellipse below from getting a height
    // of 0, a scale cairo rejects.
    if (open < 0.2) {
        cairo_move_to(cr, x - 6, y);
        cairo_line_to(cr, x + 6, y);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        return;
    }
    ellipse(cr, x, y, 6, 7 * open);
    setColour(cr, Colour::hex(0xffffff));
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    circle(cr, x + 1, y + 1, 3 * open);
    setColour(cr, anger > 0 ? Colour::hex(0xc01010) : kInk);
    cairo_fill(cr);
    if (anger > 0) {
        // Mirrors the brow about the middle, x 70, so that its inner end is the lower one: the
        // left eye at 52 gets a line from 44 down to 59.
        const double side = x < 70 ? 1 : -1;
        cairo_move_to(cr, x - 8 * side, y - 12);
        cairo_line_to(cr, x + 7 * side, y - 7);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void dizzyStars(cairo_t* cr, double t) {
    for (int i = 0; i < 3; ++i) {
        // Three stars a third of a turn apart on a flat 34 by 8 ring. t = 1 lands where t = 0 did,
        // so the spin repeats without a jump.
        const double a = (t + i / 3.0) * 2 * M_PI;
        starPath(cr, 70 + 34 * std::cos(a), 26 + 8 * std::sin(a), 5, 7, 3, 0);
        setColour(cr, Colour::hex(0xffe040));
        cairo_fill_preserve(cr);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// Stands the body on the square's floor, leaning and flattening as it falls.
void placeBody(cairo_t* cr, const Pose& p) {
    // Scales about the floor point (70, 120), so the feet stay put. At fall 1 the body is 1.3
    // times as wide and 0.45 times as high, and a point at y 34 drops to about 81.
    cairo_translate(cr, 70, 120);
    cairo_scale(cr, 1 + 0.1 * p.squash + 0.3 * p.fall, 1 - 0.1 * p.squash - 0.55 * p.fall);
    cairo_translate(cr, -70, -120);
}

void flash(cairo_t* cr, const Pose& p) {
    // At 0 there is nothing to show, and the burst's star would shrink to a point.
    if (p.flash <= 0) return;
    circle(cr, 70, 74, 52);
    setColour(cr, Colour::hex(0xffffff, 0.45 * p.flash));
    cairo_fill(cr);
    starPath(cr, 104, 40, 8, 16 * p.flash, 6 * p.flash, 10);
    setColour(cr, Colour::hex(0xfff0a0));
    cairo_fill(cr);
}

void boar(cairo_t* cr, const Pose& p) {
    Saved s(cr);
    // Applies to everything drawn until the function returns, including the flash, so they all
    // deform together.
    placeBody(cr, p);
    const Colour fur = p.hurt ? Colour::hex(0x8c5a3c) : Colour::hex(0x7a4a2c);
    // Mane: a row of bristles over the back.
    for (int i = 0; i < 7; ++i) {
        const double x = 34 + i * 12;
        // Tips alternate between y 22 and 28. The body drawn next covers the lower ends, so the
        // bristles seem to grow from behind it.
        polygon(cr, {{x - 7, 44}, {x, 22 + (i % 2) * 6}, {x + 7, 44}});
        setColour(cr, kInk.mix(fur, 0.4));
        cairo_fill(cr);
    }
    ellipse(cr, 70, 78, 50, 44);
    fillShaded(cr, 34, 122, fur, kInk, 3);
    for (double x : {34.0, 106.0}) {  // ears
        polygon(cr, {{x - 10, 46}, {x, 28}, {x + 10, 46}});
        fillShaded(cr, 28, 46, fur.darker(0.1), kInk, 2);
    }
    eye(cr, 52, 62, p.eyes, p.anger);
    eye(cr, 88, 62, p.eyes, p.anger);
    ellipse(cr, 70, 88, 22, 16);  // snout
    fillShaded(cr, 72, 104, Colour::hex(0xe89a8a), kInk, 2.5);
    for (double x : {62.0, 78.0}) {
        ellipse(cr, x, 88, 4, 6);
        setColour(cr, kInk);
        cairo_fill(cr);
    }
    for (double side : {-1.0, 1.0}) {  // tusks
        cairo_move_to(cr, 70 + side * 18, 100);
        // Curves outwards and up to a tip at y 82, and the line back closes a thin horn. side
        // mirrors it for the other tusk.
        cairo_curve_to(cr, 70 + side * 26, 100, 70 + side * 30, 92, 70 + side * 28, 82);
        cairo_line_to(cr, 70 + side * 22, 98);
        cairo_close_path(cr);
        fillShaded(cr, 82, 100, Colour::hex(0xfff8e8), kInk, 1.5);
    }
    if (p.hurt) {  // a plaster over the brow
        // The saved state keeps this turn of about 34 degrees from reaching the flash. The shading
        // from -4 to 4 is in the plaster's own turned coordinates.
        cairo_save(cr);
        cairo_translate(cr, 96, 46);
        cairo_rotate(cr, 0.6);
        roundedRect(cr, -12, -4, 24, 8, 3);
        fillShaded(cr, -4, 4, Colour::hex(0xf6d8b0), kInk, 1.2);
        cairo_restore(cr);
    }
    flash(cr, p);
}

void bear(cairo_t* cr, const Pose& p) {
    Saved s(cr);
    placeBody(cr, p);
    const Colour fur = Colour::hex(0x8a5a30).mix(Colour::hex(0xb03020), p.anger > 0 ? 0.35 : 0);
    for (double x : {36.0, 104.0}) {  // round ears
        circle(cr, x, 38, 15);
        fillShaded(cr, 23, 53, fur, kInk, 3);
        circle(cr, x, 38, 7);
        setColour(cr, Colour::hex(0xe8c090));
        cairo_fill(cr);
    }
    circle(cr, 70, 76, 48);
    fillShaded(cr, 28, 124, fur, kInk, 3);
    // Paws, raised over the head when it throws.
    for (double side : {-1.0, 1.0}) {
        // From (70 ± 40, 106) at rest to (70 ± 32, 22) when fully raised, moving slightly inwards
        // on the way.
        const double x = 70 + side * (40 - 8 * p.arms), y = 106 - 84 * p.arms;
        circle(cr, x, y, 12);
        fillShaded(cr, y - 12, y + 12, fur.darker(0.1), kInk, 2.5);
    }
    // The box appears once the paws are well up and rises with them: its top is at 12 for arms 0.5
    // and at 2 for arms 1. Coming after the paws, it lies in front of them.
    if (p.arms > 0.3) {  // the box it throws
        roundedRect(cr, 52, 2 + 20 * (1 - p.arms), 36, 28, 4);
        fillShaded(cr, 2, 30, Colour::hex(0xc88a40), kInk, 2);
    }
    eye(cr, 52, 64, p.eyes, p.anger);
    eye(cr, 88, 64, p.eyes, p.anger);
    ellipse(cr, 70, 92, 22, 16);  // muzzle
    fillShaded(cr, 76, 108, Colour::hex(0xf0d0a0), kInk, 2);
    ellipse(cr, 70, 86, 8, 5);
    setColour(cr, kInk);
    cairo_fill(cr);
    cairo_move_to(cr, 62, 100);
    // Anger makes the mouth a zigzag. Otherwise the curve's control points lie below its ends,
    // which gives a smile.
    if (p.anger > 0) {
        cairo_line_to(cr, 66, 96), cairo_line_to(cr, 70, 100), cairo_line_to(cr, 74, 96);
        cairo_line_to(cr, 78, 100);
    } else {
        cairo_curve_to(cr, 66, 104, 74, 104, 78, 100);
    }
    // The ink set for the nose is still the source here.
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    flash(cr, p);
}

using Draw = void (*)(cairo_t*, const Pose&);

MovementArt blink(const std::string& name, Draw draw, Pose base) {
    // The callback outlives this call, so it captures draw and base by value.
    return {name, 1.6, true, 8, [draw, base](cairo_t* cr, double t) {
                Pose p = base;
                // The eyes shut for one eighth of the cycle. The sine below is back at 0 when t
                // reaches 1, so the breathing loops smoothly.
                p.eyes = t >= 0.75 && t < 0.875 ? 0 : 1;
                p.squash = 0.5 * std::sin(t * 2 * M_PI);
                draw(cr, p);
            }};
}

MovementArt struck(const std::string& name, Draw draw, Pose base) {
    return {name, 0.4, false, 4, [draw, base](cairo_t* cr, double t) {
                Pose p = base;
                // Flash and squash rise from 0 to their peak at t = 0.5 and return to 0. The peak
                // squash of 2 makes the body 1.2 times as wide and 0.8 times as high.
                p.flash = std::sin(t * M_PI);
                p.squash = 2 * std::sin(t * M_PI);
                p.eyes = 0;
                draw(cr, p);
            }};
}

MovementArt falls(Draw draw, Pose base) {
    return {"die", 0.5, false, 5, [draw, base](cairo_t* cr, double t) {
                Pose p = base;
                p.eyes = 0;
                p.fall = t;
                // The creature is drawn into a group first, so the fade applies to the finished
                // picture. Fading part by part would let covered shapes show through. At t = 1 the
                // alpha is 0.4.
                cairo_push_group(cr);
                draw(cr, p);
                cairo_pop_group_to_source(cr);
                cairo_paint_with_alpha(cr, 1 - 0.6 * t);
            }};
}

void boarArmature(ArtWriter& out) {
    Pose hurt;
    hurt.hurt = true;
    // Blinking and being struck come in an unhurt and a hurt version, while the fall uses the hurt
    // look alone.
    std::vector<MovementArt> moves = {
        blink("zhayan1", boar, {}),
        blink("zhayan2", boar, hurt),
        struck("baozha1", boar, {}),
        struck("baozha2", boar, hurt),
        {"touyun", 0.8, true, 6,
         [](cairo_t* cr, double t) {
             Pose p;
             p.eyes = 0.3;
             p.squash = std::sin(t * 2 * M_PI);
             boar(cr, p);
             // Drawn after the boar has restored the matrix, so the ring of stars keeps its shape
             // while the body squashes.
             dizzyStars(cr, t);
         }},
        falls(boar, hurt),
    };
    writeArmature(out, "img/armature", "yezhu", kSide, kSide, moves);
}

void healingArmature(ArtWriter& out) {
    MovementArt rise = {"huifu", 0.6, false, 6, [](cairo_t* cr, double t) {
                            // Fades the crosses in and out again, so they are invisible at both
                            // ends of their rise.
                            const double a = std::sin(t * M_PI);
                            for (int i = 0; i < 3; ++i) {
                                // The crosses climb from y 100 to 30 as t goes from 0 to 1, with
                                // the middle one 10 higher.
                                const double x = 40 + 30 * i, y = 100 - 70 * t - 10 * (i % 2);
                                roundedRect(cr, x - 4, y - 12, 8, 24, 2);
                                // Both bars share one path and one fill, so their overlap doesn't
                                // look denser while translucent.
                                roundedRect(cr, x - 12, y - 4, 24, 8, 2);
                                setColour(cr, Colour::hex(0x40d060, a));
                                cairo_fill(cr);
                            }
                        }};
    writeArmature(out, "img/armature", "huifu", kSide, kSide, {rise});
}

void bearArmature(ArtWriter& out) {
    Pose angry;
    angry.anger = 1;
    std::vector<MovementArt> moves = {
        blink("zhayan", bear, {}),
        blink("fennu", bear, angry),
        struck("hit", bear, {}),
        {"angry", 0.5, false, 5,
         [](cairo_t* cr, double t) {
             Pose p;
             p.anger = 1;
             // A full sine wave: the bear squashes by 2, then stretches by as much, and ends in
             // its resting shape.
             p.squash = 2 * std::sin(t * 2 * M_PI);
             bear(cr, p);
         }},
        {"throw", 0.5, false, 5,
         [](cairo_t* cr, double t) {
             Pose p;
             // Raises and lowers the paws in one go. The value is above 0.3 from about t = 0.1 to
             // 0.9, which is when bear draws the box.
             p.arms = std::sin(t * M_PI);
             bear(cr, p);
         }},
        falls(bear, {}),
    };
    writeArmature(out, "img/armature", "bears", kSide, kSide, moves);
}

// The ground both stand on, and their bars: green for the boar, brown then red for the bear.
void basePictures(ArtWriter& out) {
    {
        Canvas c(kSide, kSide);
        ellipse(c.cr(), 70, 118, 56, 14);
        setColour(c.cr(), Colour::hex(0x3a2410, 0.35));
        cairo_fill(c.cr());
        out.write(c, "img/mark/s_p.png");
    }
    struct Bar {
        const char* file;
        int w, h;
        uint32_t colour;
    };
    // The last two are 4 pixels smaller each way than the backgrounds, leaving an edge of 2 when
    // centred on them.
    const Bar bars[] = {{"img/mark/s_p_jindu_bg.png", 84, 12, 0x3a2410},
                        {"img/mark/s_p_jindu_bg2.png", 84, 12, 0x4a1a0a},
                        {"img/mark/s_p_jindu.png", 80, 8, 0x4ad040},
                        {"img/mark/s_p_jindu2.png", 80, 8, 0xe83020}};
    for (const Bar& b : bars) {
        Canvas c(b.w, b.h);
        // The half-pixel inset keeps the outline of width 1 inside the canvas. The radius asked
        // for, 6 on a height of 12, is cut to 5.5 by roundedRect.
        roundedRect(c.cr(), 0.5, 0.5, b.w - 1, b.h - 1, b.h / 2.0);
        fillShaded(c.cr(), 0, b.h, Colour::hex(b.colour), Colour::hex(0x1a0a02), 1);
        out.write(c, b.file);
    }
}

// The goal icons: each creature at half size in one cell.
void goalIcons(ArtWriter& out) {
    const std::pair<Draw, const char*> icons[] = {{boar, "img/mark/s_p_sj.png"},
                                                  {bear, "img/mark/s_bear.png"}};
    for (const auto& [draw, file] : icons) {
        Canvas c(kSide / 2, kSide / 2);
        // The draw functions always work in the 140 square, so halving the scale fits them to the
        // 70-pixel canvas.
        cairo_scale(c.cr(), 0.5, 0.5);
        draw(c.cr(), {});
        out.write(c, file);
    }
}

}  // namespace

void drawPigsAndBears(ArtWriter& out) {
    basePictures(out);
    goalIcons(out);
    boarArmature(out);
    healingArmature(out);
    bearArmature(out);
}

}  // namespace art
