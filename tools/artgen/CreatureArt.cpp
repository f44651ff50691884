// The creatures: their transparent base and armatures. Each is told by its shape: the apple
// tree is a round crown on a trunk that buds, blossoms and bears apples as it ripens.
#include <cmath>

#include "tools/artgen/ArmatureSheet.h"
#include "tools/artgen/Canvas.h"
#include "tools/artgen/Families.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

const Colour kInk = Colour::hex(0x2a1406);
constexpr int kTreeW = 64, kTreeH = 58;

// Stage 1 bare crown, 2 buds, 3 blossoms, 4 apples; `grow` swells the crown (0 rest, 1 burst).
void appleTree(cairo_t* cr, int stage, double sway, double grow) {
    cairo_rectangle(cr, 28, 36, 8, 20);
    fillShaded(cr, 36, 56, Colour::hex(0x8a5a2b), kInk, 2);
    const double cx = 32 + sway, cy = 24, r = 20 * (1 + 0.12 * grow);
    circle(cr, cx, cy, r);
    fillShaded(cr, cy - r, cy + r, Colour::hex(0x4caf3a), kInk, 2.5);
    const double spots[4][2] = {{-9, -6}, {8, -8}, {-6, 8}, {10, 6}};
    for (const auto& s : spots) {
        const double x = cx + s[0], y = cy + s[1];
        if (stage == 2) {
            circle(cr, x, y, 2.5);
            setColour(cr, Colour::hex(0xf4f0d8));
            cairo_fill(cr);
        } else if (stage == 3) {
            starPath(cr, x, y, 5, 5, 2.5, 0);
            setColour(cr, Colour::hex(0xff9ec8));
            cairo_fill(cr);
        } else if (stage == 4) {
            circle(cr, x, y, 5.5);
            fillShaded(cr, y - 5.5, y + 5.5, Colour::hex(0xe8302a), kInk, 1.5);
        }
    }
    if (grow > 0) sparkle(cr, cx + 14, cy - 14, 6 * grow, Colour::hex(0xfff6a0));
}

void nullMark(ArtWriter& out) {
    Canvas c(70, 70);
    out.write(c, "img/mark/mark_null.png");
}

void appleTreeArmature(ArtWriter& out) {
    std::vector<MovementArt> moves;
    for (int stage = 1; stage <= 4; ++stage) {
        moves.push_back(
            {"yao" + std::to_string(stage), 1.2, true, 6, [stage](cairo_t* cr, double t) {
                 appleTree(cr, stage, 1.5 * std::sin(t * 2 * M_PI), 0);
             }});
    }
    // baozhaN leads from stage N to N + 1; baozha4 drops the apples back to stage 1.
    for (int stage = 1; stage <= 4; ++stage) {
        const int next = stage == 4 ? 1 : stage + 1;
        moves.push_back(
            {"baozha" + std::to_string(stage), 0.4, false, 4, [stage, next](cairo_t* cr, double t) {
                 appleTree(cr, t < 0.5 ? stage : next, 0, std::sin(t * M_PI));
             }});
    }
    writeArmature(out, "img/armature", "pgshu", kTreeW, kTreeH, moves);
}

}  // namespace

void drawCreatures(ArtWriter& out) {
    nullMark(out);
    appleTreeArmature(out);
}

}  // namespace art
