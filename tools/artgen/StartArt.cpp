// The start screen's pictures: its backdrop and logo, the login buttons, the form panels, the
// hints, the falling snow and the generic dialog pieces the login dialogs share.
#include <cmath>
#include <string>

#include "tools/artgen/Families.h"
#include "tools/artgen/FruitDesign.h"
#include "tools/artgen/MetaPaint.h"

namespace art {

namespace {

// The green, orange and blue here colour both the login buttons and the dialog buttons, so
// changing one alters both sets.
const Colour kGreen = Colour::hex(0x4cbf2a);
const Colour kOrange = Colour::hex(0xf59a1c);
const Colour kBlue = Colour::hex(0x2e9ae6);
// This and the next colour each serve a large and a small login button, which keeps the pair
// matched.
const Colour kWeChat = Colour::hex(0x39c247);
const Colour kQq = Colour::hex(0x2a8ee8);

// A winter orchard at dusk: sky, snowy hills and a few fruit trees.
void backdrop(ArtWriter& out) {
    Canvas c(640, 1136);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, 640, 1136);
    setLinear(
        cr, 0, 0, 0, 1136,
        {{0, Colour::hex(0x3a6fd0)}, {0.55, Colour::hex(0x9cd2ff)}, {1, Colour::hex(0xe8f6ff)}});
    cairo_fill(cr);
    const double hills[][3] = {{760, 60, 0.6}, {860, 40, 2.1}, {960, 30, 4.0}};
    // Painted back to front. Each hill is filled down to the bottom edge, so a later, lower one
    // covers the foot of the one before; reversing the order would hide the nearer hills.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 0, 1136);
        // Steps of 8 land exactly on 640, so the crest reaches the right edge before the outline
        // drops to the corner.
        for (int x = 0; x <= 640; x += 8)
            cairo_line_to(cr, x, hills[i][0] + hills[i][1] * std::sin(x / 110.0 + hills[i][2]));
        cairo_line_to(cr, 640, 1136);
        cairo_close_path(cr);
        // The blue share falls from 0.5 to 0.3 to 0.1, so nearer hills look whiter.
        setColour(cr, Colour::hex(0xffffff).mix(Colour::hex(0xbad8f0), 0.5 - i * 0.2));
        cairo_fill(cr);
    }
    // Trunks stand at x = 70, 195, 320, 445 and 570. The crown is painted after its trunk and
    // hides the top 32 pixels of it.
    for (int i = 0; i < 5; ++i) {
        double x = 70 + i * 125, y = 820 + 40 * std::sin(i * 1.7);
        cairo_rectangle(cr, x - 7, y, 14, 70);
        setColour(cr, Colour::hex(0x7a4a22));
        cairo_fill(cr);
        circle(cr, x, y - 20, 52);
        // The gradient's inner circle sits up and left of the crown's centre, which makes the
        // crown look round and lit from that side.
        setRadial(cr, x - 15, y - 40, 5, x, y - 20, 52,
                  {{0, Colour::hex(0x7ede5a)}, {1, Colour::hex(0x2e8a24)}});
        cairo_fill(cr);
        // The first index runs 1 to 5 and the second 6 down to 2. They stay within the six fruits
        // and never meet, so each tree carries two different kinds.
        drawFruit(cr, 1 + i, x + 18, y - 10, 36);
        drawFruit(cr, 6 - i, x - 22, y - 34, 30);
    }
    // The remainders scatter the flakes without random numbers, so every run draws the same
    // picture. For i = 7 the flake is at (39, 357) with radius 3.
    for (int i = 0; i < 60; ++i) {
        circle(cr, std::fmod(i * 97.0, 640), std::fmod(i * 151.0, 700), 2 + i % 3);
        setColour(cr, Colour::hex(0xffffff, 0.7));
        cairo_fill(cr);
    }
    out.write(c, "img/login/login_bg.png");
}

void logo(ArtWriter& out) {
    Canvas c(560, 300);
    cairo_t* cr = c.cr();
    // The fruits go down first so that the words lie over them. Their centres run from x = 60 to
    // 500, and the sine lifts or drops each by up to 20 pixels.
    for (int i = 0; i < 6; ++i) drawFruit(cr, i + 1, 60 + i * 88, 250 - 20 * std::sin(i * 0.9), 70);
    TextStyle style;
    style.size = 96;
    style.fill = {
        {0, Colour::hex(0xfff6a0)}, {0.5, Colour::hex(0xffb21c)}, {1, Colour::hex(0xf25a12)}};
    style.outline = Colour::hex(0x5a1a00);
    style.outlineWidth = 12;
    style.rim = Colour::hex(0xffffff);
    style.rimWidth = 4;
    drawText(cr, "Orchard", 280, 70, style);
    // Only the fill changes for the second word; size, outline and rim carry over from the first,
    // which keeps the two lines a pair.
    style.fill = {{0, Colour::hex(0xffc0e0)}, {1, Colour::hex(0xe8246a)}};
    drawText(cr, "Pop!", 280, 165, style);
    out.write(c, "img/zelka/logo.png");
}

void loginButtons(ArtWriter& out) {
    // The last number is the text size. It shrinks as the words grow, from 50 for "Play" to 38 for
    // "WeChat login" on the same 320-pixel button, so check it whenever a label changes.
    wordButton(out, "img/login/btn_start.png", 320, 104, kGreen, "Play", 50);
    wordButton(out, "img/login/btn_qq.png", 320, 104, kQq, "Log in", 46);
    wordButton(out, "img/login/btn_wx.png", 320, 104, kWeChat, "WeChat login", 38);
    wordButton(out, "img/login/btn_guest.png", 280, 88, kOrange, "Play as guest", 32);
    wordButton(out, "img/login/btn_switch.png", 280, 88, kBlue, "Switch account", 30);
    wordButton(out, "img/login/btn_cancel.png", 280, 88, Colour::hex(0xd8423a), "Cancel", 36);
    wordButton(out, "img/login/logging.png", 320, 104, Colour::hex(0x9a9a9a), "Logging in...", 36);
    wordButton(out, "img/login/btn_qq_small.png", 200, 84, kQq, "QQ", 36);
    wordButton(out, "img/login/btn_wx_small.png", 200, 84, kWeChat, "WeChat", 34);
    iconButton(out, "img/login/btn_ver.png", 64, Colour::hex(0x8a6ad8),
               [](cairo_t* cr, double cx, double cy, double r) {
                   // `iconButton` supplies the centre and radius, so the letter scales with the
                   // button. It is raised by 2 pixels, as is the cross of the close button.
                   drawText(cr, "i", cx, cy - 2, captionStyle(r * 1.6));
               });
}

void forms(ArtWriter& out) {
    panelPicture(out, "img/login/form_bg.png", 520, 260, Colour::hex(0xfff1cf));
    panelPicture(out, "img/login/input_bg.png", 420, 70, Colour::hex(0xffffff));
    panelPicture(out, "img/login/tip_bg.png", 420, 90, Colour::hex(0xfff8e0));
    banner(out, "img/login_hint.png", 520, 90, Colour::hex(0x2e7a1e), "Welcome to the orchard!",
           34);
    banner(out, "img/loginerrhint.png", 460, 80, Colour::hex(0xb8281e), "Login failed", 34);
}

// Four soft glows the start screen loads ahead of time.
void preloads(ArtWriter& out) {
    // Sizes run 80, 96, 112 and 128. The pink share grows by a quarter each time, so the fourth
    // glow is wholly pink.
    for (int i = 1; i <= 4; ++i)
        softDot(out, "publish/login_ui/bg3/" + std::to_string(i) + ".png", 64 + 16 * i,
                Colour::hex(0xfff4c0, 0.9).mix(Colour::hex(0xffc0e0, 0.9), i / 4.0));
}

void snow(ArtWriter& out) {
    softDot(out, "img/eff/snow.png", 16, Colour::hex(0xffffff));
    // The texture name must match the picture written just above, which sits in the same folder. A
    // duration of -1 emits without end. Eight flakes a second living about 7 s gives some 56 at
    // once, just under the cap of 60. The angle of 270 points down, and the sideways spread of 340
    // each way slightly exceeds the 640-pixel width of the backdrop.
    writeText(out, "img/eff/snow.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>textureFileName</key><string>snow.png</string>
  <key>duration</key><real>-1</real>
  <key>maxParticles</key><integer>60</integer>
  <key>emissionRate</key><real>8</real>
  <key>particleLifespan</key><real>7</real>
  <key>particleLifespanVariance</key><real>2</real>
  <key>angle</key><real>270</real><key>angleVariance</key><real>15</real>
  <key>speed</key><real>120</real><key>speedVariance</key><real>40</real>
  <key>sourcePositionVariancex</key><real>340</real>
  <key>startParticleSize</key><real>14</real><key>startParticleSizeVariance</key><real>6</real>
  <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real>
  <key>startColorBlue</key><real>1</real><key>startColorAlpha</key><real>0.9</real>
  <key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>1</real>
  <key>finishColorBlue</key><real>1</real><key>finishColorAlpha</key><real>0.3</real>
</dict></plist>
)");
}

void dialogPieces(ArtWriter& out) {
    panelPicture(out, "img/ui/dialog_bg.png", 180, 180, Colour::hex(0xfff1cf));
    wordButton(out, "img/ui/btn_green.png", 200, 80, kGreen, "", 10);
    wordButton(out, "img/ui/btn_orange.png", 200, 80, kOrange, "", 10);
    wordButton(out, "img/ui/btn_blue.png", 200, 80, kBlue, "", 10);
    iconButton(out, "img/ui/btn_close.png", 72, Colour::hex(0xd8423a),
               [](cairo_t* cr, double cx, double cy, double r) {
                   // Both diagonals form one path and are stroked once. The second move starts a
                   // separate line, without which the arms would be joined along a side. Width and
                   // reach are fractions of `r`, so the cross keeps its shape at other button
                   // sizes.
                   cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                   cairo_set_line_width(cr, r * 0.42);
                   setColour(cr, Colour::hex(0xffffff));
                   cairo_move_to(cr, cx - r * 0.6, cy - r * 0.6 - 2);
                   cairo_line_to(cr, cx + r * 0.6, cy + r * 0.6 - 2);
                   cairo_move_to(cr, cx + r * 0.6, cy - r * 0.6 - 2);
                   cairo_line_to(cr, cx - r * 0.6, cy + r * 0.6 - 2);
                   cairo_stroke(cr);
               });
}

}  // namespace

// The steps may run in any order: each draws on its own canvases and writes its own files, with
// only `out` in common.
void drawStartScreen(ArtWriter& out) {
    backdrop(out);
    logo(out);
    loginButtons(out);
    forms(out);
    preloads(out);
    snow(out);
    dialogPieces(out);
}

}  // namespace art
