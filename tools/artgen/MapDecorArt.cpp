// The map's living decorations, drawn as our skeletal animations (frames and a description per
// animal), the sheep, and the unlimited-power flame.
#include <cmath>
#include <functional>
#include <string>

#include "tools/artgen/Families.h"
#include "tools/artgen/MetaPaint.h"
#include "tools/artgen/Sheet.h"

namespace art {

namespace {

// Renders small looping animals as numbered frames with a JSON description beside them, plus a
// still sheep and a flame sheet. An animal is a pose function that draws itself for a phase p, and
// armature samples it at evenly spaced phases, writes the frames and then lists their names in the
// description. Poses keep no state between frames, so what moves has to be computed from p alone.
// The table in drawMapDecorations ties each pose to its name, frame size and loop length.
const Colour kInk = Colour::hex(0x2a1406);
// Phases are i / 6, so p runs from 0 to 5/6 and never reaches 1, where a periodic pose would
// repeat its first frame.
constexpr int kFrames = 6;

// The pupil is moved right by 0.2 r, so the eye looks right. It reaches 0.75 r at most and stays
// inside the white.
void eye(cairo_t* cr, double x, double y, double r) {
    circle(cr, x, y, r);
    setColour(cr, Colour::hex(0xffffff));
    cairo_fill(cr);
    circle(cr, x + r * 0.2, y, r * 0.55);
    setColour(cr, kInk);
    cairo_fill(cr);
}

// The top and bottom are in the coordinates in force at the call, so inside a translated pose they
// are relative to its new origin.
void shaded(cairo_t* cr, double top, double bottom, uint32_t colour) {
    fillShaded(cr, top, bottom, Colour::hex(colour), kInk, 3);
}

// Each pose is drawn at phase p (0 to 1 over the loop) in its w x h box.
using Pose = std::function<void(cairo_t* cr, double p)>;

// The body and eye share bob, so they move as one. The shading range of 48 to 132 is the body's
// extent at rest and does not move with it.
void whale(cairo_t* cr, double p) {
    const double bob = 6 * std::sin(p * 2 * M_PI);
    ellipse(cr, 90, 90 + bob, 75, 42);
    shaded(cr, 48, 132, 0x3a7ae0);
    eye(cr, 130, 80 + bob, 7);
    for (int k = 0; k < 3; ++k) {  // the spout rises and falls
        // The height goes from 6 at p 0 to 36 at p 0.5 and back, one rise per loop. It is
        // subtracted because y points down.
        double h = 30 * std::fabs(std::sin(p * M_PI)) + 6;
        circle(cr, 80 + (k - 1) * 10, 44 + bob - h + k * 3, 7);
        setColour(cr, Colour::hex(0xcfefff, 0.9));
        cairo_fill(cr);
    }
}

void boat(cairo_t* cr, double p) {
    cairo_save(cr);
    // Moving the origin to the middle of the deck makes the hull, mast and sail rock around that
    // point, by up to 0.08 radians either way.
    cairo_translate(cr, 80, 110);
    cairo_rotate(cr, 0.08 * std::sin(p * 2 * M_PI));
    polygon(cr, {{-70, 0}, {70, 0}, {50, 30}, {-50, 30}});
    shaded(cr, 0, 30, 0x9a5a2a);
    cairo_rectangle(cr, -3, -90, 6, 90);
    setColour(cr, kInk);
    cairo_fill(cr);
    polygon(cr, {{3, -88}, {55, -20}, {3, -12}});
    shaded(cr, -88, -12, 0xfff6e0);
    cairo_restore(cr);
}

void fish(cairo_t* cr, double p) {
    // The leap starts at y 110 and peaks at y 40 halfway. Meanwhile x goes from 60 towards 100 and
    // the tilt from -0.9 towards 0.9, so the fish rises nose up, is level at the top and dives
    // nose down.
    const double y = 110 - 70 * std::sin(p * M_PI);
    cairo_save(cr);
    cairo_translate(cr, 60 + 40 * p, y);
    cairo_rotate(cr, -0.9 + 1.8 * p);
    ellipse(cr, 0, 0, 30, 16);
    shaded(cr, -16, 16, 0xf28a2a);
    polygon(cr, {{-26, 0}, {-46, -14}, {-46, 14}});
    shaded(cr, -14, 14, 0xf2b22a);
    eye(cr, 14, -4, 4);
    cairo_restore(cr);
    // Drawn after the restore so the ripple stays flat on the water. Its half width shrinks from
    // 50 at p 0 to 20 when the fish is highest.
    ellipse(cr, 80, 130, 50 * (0.4 + 0.6 * std::fabs(std::cos(p * M_PI))), 8);
    setColour(cr, Colour::hex(0xffffff, 0.6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void hippo(cairo_t* cr, double p) {
    // Taking the absolute value of a full sine gives two movements per loop.
    const double open = 8 * std::fabs(std::sin(p * 2 * M_PI));
    ellipse(cr, 80, 100, 68, 36);
    shaded(cr, 64, 136, 0x9a8ab8);
    ellipse(cr, 118, 84 - open * 0.3, 36, 22 + open * 0.2);
    shaded(cr, 60, 110, 0xb0a2cc);
    eye(cr, 104, 58, 6);
    eye(cr, 124, 58, 6);
    for (double x : {112.0, 130.0}) {
        // The nostrils use the same 0.3 shift as the snout, otherwise they would slide over it.
        circle(cr, x, 86 - open * 0.3, 3);
        setColour(cr, kInk);
        cairo_fill(cr);
    }
}

void tree(cairo_t* cr, double p) {
    const double sway = 6 * std::sin(p * 2 * M_PI);
    cairo_rectangle(cr, 62, 90, 16, 60);
    shaded(cr, 90, 150, 0x8a5a2a);
    for (int k = 0; k < 3; ++k) {
        // The three crown circles take a third, two thirds and the whole of the sway, so the crown
        // bends while the trunk stands still.
        circle(cr, 50 + 20 * k + sway * (k + 1) / 3, 60 - 10 * (k % 2), 34);
        shaded(cr, 20, 100, 0x3ea030);
    }
    for (int k = 0; k < 4; ++k) {
        circle(cr, 40 + 20 * k + sway, 52 + 14 * (k % 2), 6);
        setColour(cr, Colour::hex(0xe8302a));
        cairo_fill(cr);
    }
}

// One animal: w and h are the size of a single frame in pixels, and seconds is the length of the
// whole loop, not of a frame.
struct Creature {
    const char* name;
    int w, h;
    double seconds;
    Pose pose;
};

void armature(ArtWriter& out, const Creature& c) {
    std::string frames;
    for (int i = 0; i < kFrames; ++i) {
        Canvas canvas(c.w, c.h);
        c.pose(canvas.cr(), double(i) / kFrames);
        std::string file = std::string("img/armature/") + c.name + "_" + std::to_string(i) + ".png";
        out.write(canvas, file);
        // The comma goes before every name but the first, which keeps the list valid JSON.
        frames += (i ? ", \"" : "\"") + file + "\"";
    }
    // The text must fit in 511 characters, as snprintf cuts off the rest. The frame list for
    // "jingyu" takes 172, so check the total when raising kFrames or lengthening names.
    char text[512];
    std::snprintf(text, sizeof text,
                  "{\"armature\": \"%s\", \"movements\": [{\"name\": \"idle\", "
                  "\"duration\": %.1f, \"loop\": true, \"frames\": [%s]}]}\n",
                  c.name, c.seconds, frames.c_str());
    writeText(out, std::string("img/armature/") + c.name + ".ExportJson", text);
}

void sheep(ArtWriter& out) {
    Canvas c(110, 90);
    cairo_t* cr = c.cr();
    // The centres step from x 30 to 84, and the sine of uneven angles shifts them up or down by at
    // most 8 for a woolly outline.
    for (int k = 0; k < 7; ++k) circle(cr, 30 + 9 * k, 40 + 8 * std::sin(k * 1.3), 18);
    shaded(cr, 18, 62, 0xfafafa);
    ellipse(cr, 92, 36, 14, 12);
    shaded(cr, 24, 48, 0x4a3a3a);
    eye(cr, 96, 33, 3.5);
    for (double x : {36.0, 70.0}) {
        cairo_rectangle(cr, x, 60, 7, 22);
        setColour(cr, Colour::hex(0x4a3a3a));
        cairo_fill(cr);
    }
    out.write(c, "img/armature/sheep.png");
}

// 7 frames of 40 x 70 in one row: a flickering flame.
void powerFlame(ArtWriter& out) {
    SheetLayout layout{40, 70, 7, 7};
    Canvas c(layout.width(), layout.height());
    drawSheet(c, layout, [](cairo_t* cr, int i, double t) {
        // The tip's height cycles through 8, 12 and 16 by frame number while the lean follows t,
        // so the two do not move in step.
        const double lean = 5 * std::sin(t * 2 * M_PI), top = 8 + 4 * (i % 3);
        // Both curves meet at (20, 66), so the foot of the flame stays put and the tip alone
        // wanders.
        cairo_move_to(cr, 20 + lean, top);
        cairo_curve_to(cr, 36, 30, 36, 62, 20, 66);
        cairo_curve_to(cr, 4, 62, 4, 30, 20 + lean, top);
        setLinear(
            cr, 0, top, 0, 66,
            {{0, Colour::hex(0xfff2a0)}, {0.5, Colour::hex(0xffa21c)}, {1, Colour::hex(0xe83a12)}});
        cairo_fill(cr);
    });
    out.write(c, "img/power_effect.png");
}

}  // namespace

void drawMapDecorations(ArtWriter& out) {
    const Creature creatures[] = {
        {"jingyu", 180, 150, 2.0, whale}, {"chuan", 160, 150, 3.0, boat},
        {"eryu", 160, 150, 1.5, fish},    {"hema", 170, 150, 2.4, hippo},
        {"shu", 140, 160, 3.0, tree},
    };
    // The callback holds c and out by reference. The table lives until this function returns, so
    // the callback must not be run later than that.
    for (const Creature& c : creatures)
        out.sheet(std::string("img/armature/") + c.name + "0", [&out, &c] { armature(out, c); });
    sheep(out);
    powerFlame(out);
}

}  // namespace art
