// The daily sign-in dialog: day buttons, their marks and tips, and the icons of the reward flight.
#include <cstdio>
#include <string>

#include "tools/artgen/Families.h"
#include "tools/artgen/MetaPaint.h"

namespace art {

namespace {
// Writes the pictures of the sign-in dialog. Most are a single helper call with a size, a colour
// and a word, while the round icons pass a lambda that draws the symbol from the centre and radius
// it is given. The tips for particular days come from a table, one banner for each row.
const Colour kGreen = Colour::hex(0x4cb84a), kGrey = Colour::hex(0x9a9a9a);
const Colour kGold = Colour::hex(0xf5b82e), kTip = Colour::hex(0x8a5ad8);

// What the days with a picture of their own pay, in short words.
const struct {
    // Becomes part of the file name, so each day may appear once only: a second row for the same
    // day would overwrite the first one's picture.
    int day;
    const char* text;
} kTips[] = {{3, "3 coins, 5000 silver, +1 move"},   {5, "1900 silver"},
             {7, "5 coins, 6000 silver, 2 props"},   {12, "2600 silver"},
             {15, "8 coins, 7000 silver, 3 props"},  {18, "3200 silver"},
             {21, "10 coins, 8000 silver, 4 props"}, {26, "4000 silver"},
             {28, "15 coins, 10000 silver, 7 props"}};
}  // namespace

void drawSignIn(ArtWriter& out) {
    panelPicture(out, "img/qiandao/panel.png", 600, 900, Colour::hex(0xfff4d8));
    panelPicture(out, "img/qiandao/day.png", 84, 84, Colour::hex(0xffe6a8));
    softDot(out, "img/qiandao/today.png", 96, Colour::hex(0xffd84a));
    iconButton(out, "img/qiandao/finish.png", 48, kGreen,
               [](cairo_t* cr, double cx, double cy, double r) {
                   cairo_set_source_rgb(cr, 1, 1, 1);
                   cairo_set_line_width(cr, r * 0.25);
                   // The tick is given in fractions of the radius, so it keeps its shape when the
                   // button's size of 48 is changed.
                   cairo_move_to(cr, cx - r * 0.45, cy);
                   cairo_line_to(cr, cx - r * 0.1, cy + r * 0.35);
                   cairo_line_to(cr, cx + r * 0.5, cy - r * 0.35);
                   cairo_stroke(cr);
               });
    wordButton(out, "img/qiandao/btn_claim.png", 220, 80, kGreen, "Sign in", 34);
    wordButton(out, "img/qiandao/btn_done.png", 220, 80, kGrey, "See you tomorrow", 22);
    // The run of spaces keeps a gap open between the two words.
    banner(out, "img/qiandao/tip_common.png", 220, 60, kTip, "in     days:", 20);
    for (const auto& tip : kTips) {
        char name[48];
        // The longest name, with a day of two digits, takes 22 characters and its terminator, well
        // within the 48.
        std::snprintf(name, sizeof name, "img/qiandao/tip_%d.png", tip.day);
        banner(out, name, 300, 60, kTip, tip.text, 18);
    }
    banner(out, "img/qiandao/offline.png", 300, 60, kGrey, "No network", 24);
    iconButton(out, "img/qiandao/coin.png", 56, kGold,
               [](cairo_t* cr, double cx, double cy, double r) {
                   cairo_set_source_rgb(cr, 1, 0.95, 0.6);
                   // 6.2832 is a hair over a full turn in radians, so the disc closes.
                   cairo_arc(cr, cx, cy, r * 0.5, 0, 6.2832);
                   cairo_fill(cr);
               });
    iconButton(out, "img/qiandao/bottle.png", 56, Colour::hex(0xe05a8a),
               [](cairo_t* cr, double cx, double cy, double r) {
                   cairo_set_source_rgb(cr, 1, 1, 1);
                   cairo_rectangle(cr, cx - r * 0.3, cy - r * 0.5, r * 0.6, r);
                   cairo_fill(cr);
               });
}

}  // namespace art
