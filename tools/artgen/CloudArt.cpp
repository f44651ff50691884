// Clouds over fruits: the white cloud, the riveted armour cloud and the storm boss with its
// face, each breathing in a loop of four frames two by two, and their births, hits and deaths.
#include <cmath>

#include "tools/artgen/Families.h"
#include "tools/artgen/Paint.h"
#include "tools/artgen/Sheet.h"

namespace art {

namespace {

enum class Look { kCloud, kArmour, kBoss };

struct CloudColours {
    Colour top, bottom, line;
};

CloudColours coloursOf(Look look) {
    switch (look) {
        case Look::kArmour:
            return {Colour::hex(0xd8e2f0), Colour::hex(0x7a8aa4), Colour::hex(0x2a3448)};
        case Look::kBoss:
            return {Colour::hex(0x9a86c8), Colour::hex(0x43306e), Colour::hex(0x1a0e30)};
        default:
            return {Colour::hex(0xffffff), Colour::hex(0xc8d8ee), Colour::hex(0x4a6488)};
    }
}

// The puffs in a box of `size` around the frame's centre (cx, cy), faded by `alpha`.
void puffs(cairo_t* cr, Look look, double cx, double cy, double size, double alpha) {
    CloudColours k = coloursOf(look);
    double w = size * 1.15, h = size;
    double x = cx - w / 2, y = cy - h / 2;
    auto shape = [=](cairo_t* s) { cloudPath(s, x, y, w, h); };
    softShadow(cr, shape, 0, 3, 4, Colour::hex(0, 0.45 * alpha));
    // The outline goes under the fill, so only the rim of the puffs' union shows.
    shape(cr);
    setColour(cr, k.line.alpha(0.8 * alpha));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    shape(cr);
    setLinear(cr, 0, y, 0, y + h, {{0, k.top.alpha(alpha)}, {1, k.bottom.alpha(alpha)}});
    cairo_fill(cr);
    gloss(cr, cx - w * 0.15, cy - h * 0.2, w * 0.18, h * 0.1, 0.5 * alpha);
}

// Armour: a steel band with rivets across the cloud.
void armour(cairo_t* cr, double cx, double cy, double size, double alpha) {
    double w = size * 0.95, y = cy + size * 0.05;
    roundedRect(cr, cx - w / 2, y - 7, w, 14, 5);
    fillShaded(cr, y - 7, y + 7, Colour::hex(0xa8b4c8).alpha(alpha),
               Colour::hex(0x1a2230).alpha(alpha), 1.6);
    for (int i = 0; i < 5; ++i) {
        circle(cr, cx - w / 2 + 8 + i * (w - 16) / 4, y, 2.4);
        setColour(cr, Colour::hex(0xf0f4ff, alpha));
        cairo_fill(cr);
    }
}

// The boss's face: frowning brows, eyes (shut when `blink`), and a jagged mouth.
void face(cairo_t* cr, double cx, double cy, double size, bool blink, bool hurt) {
    double e = size * 0.16;
    setColour(cr, Colour::hex(0x120820));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side = -1; side <= 1; side += 2) {
        double ex = cx + side * e;
        cairo_move_to(cr, ex - side * e * 0.7, cy - e * 1.1);
        cairo_line_to(cr, ex + side * e * 0.5, cy - e * 0.6);
        cairo_stroke(cr);
        if (blink || hurt) {
            cairo_move_to(cr, ex - e * 0.4, cy - e * 0.1);
            cairo_line_to(cr, ex + e * 0.4, cy + (hurt ? -e * 0.4 : -e * 0.1));
            cairo_stroke(cr);
            continue;
        }
        circle(cr, ex, cy - e * 0.1, e * 0.45);
        setColour(cr, Colour::hex(0xfff6a0));
        cairo_fill_preserve(cr);
        setColour(cr, Colour::hex(0x120820));
        cairo_stroke(cr);
        circle(cr, ex + side * 1.5, cy - e * 0.05, e * 0.18);
        cairo_fill(cr);
    }
    polygon(cr, {{cx - e, cy + e * 0.9},
                 {cx - e * 0.5, cy + e * 0.6},
                 {cx, cy + e * 0.95},
                 {cx + e * 0.5, cy + e * 0.6},
                 {cx + e, cy + e * 0.9},
                 {cx, cy + e * 1.5}});
    setColour(cr, Colour::hex(0x120820));
    cairo_fill(cr);
}

void cloudLook(cairo_t* cr, Look look, double c, double size, double alpha, bool blink, bool hurt) {
    puffs(cr, look, c, c, size, alpha);
    if (look == Look::kArmour) armour(cr, c, c, size, alpha);
    if (look == Look::kBoss) face(cr, c, c + size * 0.05, size, blink, hurt);
}

// Four frames two by two: the cloud swells and settles.
void restingLoop(ArtWriter& out, Look look, int frame, double size, const char* name) {
    SheetLayout layout{frame, frame, 4, 2};
    Canvas c(layout.width(), layout.height());
    drawSheet(c, layout, [=](cairo_t* cr, int i, double) {
        const double swell[4] = {1.0, 1.03, 1.05, 1.02};
        cloudLook(cr, look, frame / 2.0, size * swell[i], 1, look == Look::kBoss && i == 2, false);
    });
    out.write(c, name);
}

// A new armour cloud leaves the boss: it grows from a speck, three frames to a row.
void birth(ArtWriter& out) {
    SheetLayout layout{130, 130, 5, 3};
    Canvas c(layout.width(), layout.height());
    drawSheet(c, layout, [](cairo_t* cr, int, double t) {
        cloudLook(cr, Look::kArmour, 65, 76 * (0.4 + 0.6 * t), 0.5 + 0.5 * t, false, false);
        sparkle(cr, 65 + 30 * t, 40, 10 * (1 - t) + 3, Colour::hex(0xffffff));
    });
    out.write(c, "img/eff/armorcloud/armorcloud_birth.png");
}

// The cloud bursts: its puffs drift apart and fade.
void cloudDeath(ArtWriter& out) {
    SheetLayout layout{130, 130, 6, 6};
    Canvas c(layout.width(), layout.height());
    drawSheet(c, layout, [](cairo_t* cr, int, double t) {
        for (int i = 0; i < 6; ++i) {
            double a = i * M_PI / 3 + 0.3, d = 8 + 40 * t;
            double x = 65 + d * std::cos(a), y = 65 + d * std::sin(a);
            puffs(cr, Look::kCloud, x, y, 34 * (1 - 0.5 * t), 1 - t * 0.9);
        }
    });
    out.write(c, "img/eff/armorcloud/cloud_dead.png");
}

// The armour breaks off in plates and shows the white cloud under it.
void armourDeath(ArtWriter& out) {
    SheetLayout layout{130, 130, 3, 3};
    Canvas c(layout.width(), layout.height());
    drawSheet(c, layout, [](cairo_t* cr, int, double t) {
        puffs(cr, Look::kCloud, 65, 65, 76, 1);
        for (int i = 0; i < 4; ++i) {
            double a = i * M_PI / 2 + M_PI / 4, d = 12 + 40 * t;
            double x = 65 + d * std::cos(a), y = 65 + d * std::sin(a);
            Saved keep(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, a + t * 2);
            roundedRect(cr, -10, -5, 20, 10, 3);
            fillShaded(cr, -5, 5, Colour::hex(0xa8b4c8, 1 - 0.7 * t), Colour::hex(0x1a2230), 1.4);
        }
    });
    out.write(c, "img/eff/armorcloud/armorcloud_dead.png");
}

// A hit makes the boss flinch and flash.
void bossHit(ArtWriter& out) {
    SheetLayout layout{150, 150, 3, 3};
    Canvas c(layout.width(), layout.height());
    drawSheet(c, layout, [](cairo_t* cr, int i, double) {
        const double squash[3] = {0.92, 0.96, 1.0};
        cloudLook(cr, Look::kBoss, 75, 96 * squash[i], 1, false, true);
        if (i == 0) {
            circle(cr, 75, 75, 50);
            setRadial(cr, 75, 75, 0, 75, 75, 50,
                      {{0, Colour::hex(0xffffff, 0.6)}, {1, Colour::hex(0xffffff, 0)}});
            cairo_fill(cr);
        }
    });
    out.write(c, "img/eff/armorcloud/armorcloud_boss_hit.png");
}

// The boss dies: it shrinks, fades and throws stars for a whole second.
void bossDeath(ArtWriter& out) {
    SheetLayout layout{150, 150, 10, 10};
    Canvas c(layout.width(), layout.height());
    drawSheet(c, layout, [](cairo_t* cr, int, double t) {
        cloudLook(cr, Look::kBoss, 75, 96 * (1 - 0.6 * t), 1 - t, false, true);
        for (int i = 0; i < 6; ++i) {
            double a = i * M_PI / 3, d = 20 + 45 * t;
            starPath(cr, 75 + d * std::cos(a), 75 + d * std::sin(a), 5, 9 * (1 - t) + 2,
                     4 * (1 - t) + 1);
            setColour(cr, Colour::hex(0xffe070, 1 - t * 0.8));
            cairo_fill(cr);
        }
    });
    out.write(c, "img/eff/armorcloud/armorcloud_boss_dead.png");
}

// What a cover shows between two looks: nothing at all.
void nullPicture(ArtWriter& out) {
    Canvas c(16, 16);
    out.write(c, "img/eff/armorcloud/null.png");
}

}  // namespace

void drawClouds(ArtWriter& out) {
    restingLoop(out, Look::kCloud, 130, 76, "img/eff/armorcloud/cloud.png");
    restingLoop(out, Look::kArmour, 130, 76, "img/eff/armorcloud/armorcloud.png");
    restingLoop(out, Look::kBoss, 150, 96, "img/eff/armorcloud/armorcloud_boss.png");
    birth(out);
    cloudDeath(out);
    armourDeath(out);
    bossHit(out);
    bossDeath(out);
    nullPicture(out);
}

}  // namespace art
