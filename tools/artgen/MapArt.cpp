// The level map's pictures: the two page backgrounds, the six level buttons, the clouds, the
// lock and its vanishing, the player's marker with its ring and the stand-in heads.
#include <cmath>
#include <string>

#include "tools/artgen/Families.h"
#include "tools/artgen/FruitDesign.h"
#include "tools/artgen/MetaPaint.h"
#include "tools/artgen/Sheet.h"

namespace art {

namespace {

// Gate positions of the two page layouts (publish/level_uin_1.json and _2.json), in page
// pixels from the top-left: the path between them is painted into the page.
const double kLower[][2] = {{300, 150}, {160, 287}, {280, 424}, {460, 561},
                            {440, 699}, {260, 836}, {90, 973},  {300, 1110}};
const double kUpperX[] = {180, 280, 420, 320, 200, 290, 430, 170, 470, 350, 210, 150, 340};

void meadowPage(ArtWriter& out, int page, const double (*gates)[2], int count) {
    const int h = 1260;
    Canvas c(640, h);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, 640, h);
    // The same colours at both edges, so that the pages join without a seam.
    setLinear(cr, 0, 0, 0, h,
              {{0, Colour::hex(0x7ccf52)}, {0.5, Colour::hex(page == 1 ? 0x8ad85a : 0x92dc66)},
               {1, Colour::hex(0x7ccf52)}});
    cairo_fill(cr);
    // A river on the lower page for the whale and the boat, a pond on the upper one.
    if (page == 1) {
        cairo_move_to(cr, 0, h - 420);
        cairo_curve_to(cr, 200, h - 330, 420, h - 200, 640, h - 260);
        cairo_line_to(cr, 640, h - 170);
        cairo_curve_to(cr, 420, h - 120, 220, h - 250, 0, h - 330);
        cairo_close_path(cr);
    } else {
        ellipse(cr, 360, h - 1042, 150, 70);
    }
    setLinear(cr, 0, 0, 0, h, {{0, Colour::hex(0x6ac8ff)}, {1, Colour::hex(0x2e8ee0)}});
    cairo_fill(cr);
    for (int i = 0; i < 90; ++i) {  // tufts and flowers
        double x = std::fmod(i * 173.0, 640), y = std::fmod(i * 271.0, h);
        circle(cr, x, y, 3 + i % 4);
        setColour(cr, i % 5 == 0 ? Colour::hex(0xfff07a) : Colour::hex(0x3e9a2a, 0.5));
        cairo_fill(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {  // the sandy path, entering and leaving mid-page
        cairo_move_to(cr, 320, h);
        for (int i = 0; i < count; ++i) cairo_line_to(cr, gates[i][0], h - gates[i][1]);
        cairo_line_to(cr, 320, 0);
        setColour(cr, pass == 0 ? Colour::hex(0xb08040) : Colour::hex(0xf2d79a));
        cairo_set_line_width(cr, pass == 0 ? 44 : 34);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    out.write(c, "img/map/page_" + std::to_string(page) + ".png");
}

void pages(ArtWriter& out) {
    meadowPage(out, 1, kLower, 8);
    double upper[13][2];
    for (int i = 0; i < 13; ++i) upper[i][0] = kUpperX[i], upper[i][1] = 150 + 80 * i;
    meadowPage(out, 2, upper, 13);
}

// A round level button: the won ones gold with their stars, the current one green, the
// locked one grey with a padlock, the last one a question mark.
void levelButton(ArtWriter& out, const std::string& name, const Colour& base, int stars,
                 bool padlock, bool question) {
    Canvas c(96, 100);
    cairo_t* cr = c.cr();
    softShadow(
        cr, [](cairo_t* x) { ellipse(x, 48, 56, 40, 36); }, 0, 4, 3, Colour::hex(0, 0.4));
    ellipse(cr, 48, 56, 40, 36);
    fillShaded(cr, 20, 92, base, Colour::hex(0x4a2410), 3);
    gloss(cr, 48, 40, 26, 12, 0.5);
    for (int i = 0; i < 3; ++i) {
        starPath(cr, 22 + 26 * i, 16 + (i == 1 ? -4 : 2), 5, 13, 6);
        setColour(cr, i < stars ? Colour::hex(0xffd23c) : Colour::hex(0x7a6a50, 0.55));
        cairo_fill_preserve(cr);
        setColour(cr, Colour::hex(0x5a2c0e));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    if (padlock) {  // low on the button, below its number
        roundedRect(cr, 40, 74, 16, 13, 3);
        setColour(cr, Colour::hex(0x6a6a78));
        cairo_fill(cr);
        cairo_arc(cr, 48, 74, 5, M_PI, 2 * M_PI);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    if (question) drawText(cr, "?", 48, 58, captionStyle(40));
    out.write(c, name);
}

void levelButtons(ArtWriter& out) {
    const Colour gold = Colour::hex(0xf5b82a);
    levelButton(out, "img/level_btn_curr.png", Colour::hex(0x4cbf2a), 0, false, false);
    for (int s = 1; s <= 3; ++s)
        levelButton(out, "img/level_btn_star" + std::to_string(s) + ".png", gold, s, false, false);
    levelButton(out, "img/level_btn_no.png", Colour::hex(0xa8a8b0), 0, true, false);
    levelButton(out, "img/level_btn_last.png", Colour::hex(0x8a6ad8), 0, false, true);
}

void cloudPicture(ArtWriter& out, const std::string& name, int w, int h, double alpha) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    cloudPath(cr, 0, 0, w, h);
    setLinear(cr, 0, 0, 0, h,
              {{0, Colour::hex(0xffffff, alpha)}, {1, Colour::hex(0xd4e4f8, alpha)}});
    cairo_fill(cr);
    out.write(c, name);
}

// Eleven side clouds (five on the left, six on the right), the lock's two and the top one.
void clouds(ArtWriter& out) {
    for (int i = 1; i <= 11; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "img/cloud/imgClouds%.2d.png", i);
        cloudPicture(out, name, 90 + 15 * (i % 3), 220 + 30 * (i % 4), 0.55);
    }
    cloudPicture(out, "img/lock_cloud1.png", 330, 200, 1);
    cloudPicture(out, "img/lock_cloud2.png", 460, 230, 1);
    cloudPicture(out, "img/cloud1.png", 760, 360, 1);
}

void padlock(cairo_t* cr, double cx, double cy, double s, double shackleLift) {
    cairo_arc(cr, cx, cy - 8 * s - shackleLift, 22 * s, M_PI, 2 * M_PI);
    setColour(cr, Colour::hex(0x8a8a9a));
    cairo_set_line_width(cr, 10 * s);
    cairo_stroke(cr);
    roundedRect(cr, cx - 36 * s, cy - 10 * s, 72 * s, 58 * s, 10 * s);
    fillShaded(cr, cy - 10 * s, cy + 48 * s, Colour::hex(0xf2b82a), Colour::hex(0x5a2c0e), 3);
    circle(cr, cx, cy + 14 * s, 7 * s);
    setColour(cr, Colour::hex(0x5a2c0e));
    cairo_fill(cr);
}

// The lock glints (4 frames) and bursts apart (4 frames), 150 x 150 each.
void lockSheets(ArtWriter& out) {
    SheetLayout layout{150, 150, 4, 4};
    Canvas idle(layout.width(), layout.height());
    drawSheet(idle, layout, [](cairo_t* cr, int i, double) {
        padlock(cr, 75, 70, 1, 0);
        sparkle(cr, 50 + 16 * i, 80 - 8 * i, 8 + 2 * (i % 2), Colour::hex(0xffffff));
    });
    out.write(idle, "img/eff/lock.png");
    Canvas gone(layout.width(), layout.height());
    drawSheet(gone, layout, [](cairo_t* cr, int i, double t) {
        cairo_push_group(cr);
        padlock(cr, 75, 70, 1 + 0.3 * t, 18 * t);
        for (int k = 0; k < 8; ++k)
            sparkle(cr, 75 + 60 * t * std::cos(k * M_PI / 4), 75 + 60 * t * std::sin(k * M_PI / 4),
                    6 + 6 * t, Colour::hex(0xfff4a0));
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 1 - 0.8 * t);
    });
    out.write(gone, "img/eff/lock_disappear.png");
}

// A map pin with a round window for the head, which sits at (37, 45) of its 74 x 100 box.
void marker(ArtWriter& out) {
    Canvas c(74, 100);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 37, 98);
    cairo_curve_to(cr, 10, 70, 2, 60, 2, 45);
    cairo_arc(cr, 37, 45, 35, M_PI, 2 * M_PI);
    cairo_curve_to(cr, 72, 60, 64, 70, 37, 98);
    fillShaded(cr, 10, 98, Colour::hex(0xf23a5a), Colour::hex(0x5a0a1a), 3);
    circle(cr, 37, 45, 28);
    setColour(cr, Colour::hex(0xffffff));
    cairo_fill(cr);
    out.write(c, "img/weizhi_my.png");
    Canvas ring(120, 60);
    cairo_t* r = ring.cr();
    ellipse(r, 60, 30, 54, 24);
    setColour(r, Colour::hex(0xfff4a0, 0.9));
    cairo_set_line_width(r, 6);
    cairo_stroke(r);
    out.write(ring, "img/now_my_effects.png");
}

// Five stand-in heads: a fruit on a coloured disc, for players without a picture.
void heads(ArtWriter& out) {
    for (int i = 1; i <= 5; ++i) {
        Canvas c(128, 128);
        cairo_t* cr = c.cr();
        circle(cr, 64, 64, 62);
        setColour(cr, hue(i * 67.0, 0.75));
        cairo_fill(cr);
        drawFruit(cr, i, 64, 66, 96);
        out.write(c, "img/rank/" + std::to_string(i) + ".png");
    }
}

void newLevelBurst(ArtWriter& out) {
    softDot(out, "img/open_new_level.png", 24, Colour::hex(0xfff0a0));
    writeText(out, "img/open_new_level.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>textureFileName</key><string>open_new_level.png</string>
  <key>duration</key><real>0.3</real>
  <key>maxParticles</key><integer>60</integer>
  <key>emissionRate</key><real>200</real>
  <key>particleLifespan</key><real>0.8</real>
  <key>particleLifespanVariance</key><real>0.3</real>
  <key>angle</key><real>90</real><key>angleVariance</key><real>180</real>
  <key>speed</key><real>220</real><key>speedVariance</key><real>80</real>
  <key>gravityy</key><real>-300</real>
  <key>startParticleSize</key><real>22</real><key>finishParticleSize</key><real>4</real>
  <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.95</real>
  <key>startColorBlue</key><real>0.5</real><key>startColorAlpha</key><real>1</real>
  <key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>0.6</real>
  <key>finishColorBlue</key><real>0.2</real><key>finishColorAlpha</key><real>0</real>
  <key>blendFuncSource</key><integer>770</integer>
  <key>blendFuncDestination</key><integer>1</integer>
</dict></plist>
)");
}

}  // namespace

void drawLevelMap(ArtWriter& out) {
    pages(out);
    levelButtons(out);
    clouds(out);
    lockSheets(out);
    marker(out);
    heads(out);
    newLevelBurst(out);
}

}  // namespace art
