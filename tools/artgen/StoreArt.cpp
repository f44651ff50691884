// The pictures of the purchase dialogs and the start boosters: coins, power bottles, the
// success and shortage notices, the booster bubbles, the stripe star and its flare.
#include <cmath>
#include <string>

#include "tools/artgen/Families.h"
#include "tools/artgen/MetaPaint.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

// Outline colour shared by the coin, bottles, tokens, marks, box and bag, so that they look like
// one set.
const Colour kInk = Colour::hex(0x3a1d00);

TextStyle wordStyle(double size, uint32_t top, uint32_t bottom) {
    TextStyle style;
    style.size = size;
    style.fill = {{0, Colour::hex(top)}, {1, Colour::hex(bottom)}};
    style.outlineWidth = size * 0.12;
    return style;
}

// Every measure comes from `r`, so the coin can be drawn at any size. At the 17 used below, the
// rim is about 2 pixels wide and the inner ring has a radius of about 10.5.
void coinAt(cairo_t* cr, double cx, double cy, double r) {
    circle(cr, cx, cy, r);
    setRadial(
        cr, cx - r / 3, cy - r / 3, 1, cx, cy, r,
        {{0, Colour::hex(0xfff6b0)}, {0.6, Colour::hex(0xffc400)}, {1, Colour::hex(0xc07a00)}});
    // Filling with preserve keeps the circle as the current path, so the stroke can outline it; a
    // plain fill would clear it and leave nothing to stroke.
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, r * 0.12);
    cairo_stroke(cr);
    circle(cr, cx, cy, r * 0.62);
    setColour(cr, Colour::hex(0xa86400, 0.8));
    cairo_set_line_width(cr, r * 0.1);
    cairo_stroke(cr);
}

void coin(ArtWriter& out) {
    Canvas c(40, 40);
    coinAt(c.cr(), 20, 20, 17);
    out.write(c, "img/store/coin.png");
}

// A round flask of red juice with the points it gives on its label.
void bottle(ArtWriter& out, const std::string& points, uint32_t juice, const std::string& name) {
    Canvas c(72, 88);
    cairo_t* cr = c.cr();
    // Neck and ball are joined into one silhouette so that the flask casts a single shadow. It
    // must be painted before the flask, or it would darken the glass.
    auto glass = [](cairo_t* x) {
        roundedRect(x, 26, 6, 20, 22, 4);
        circle(x, 36, 54, 30);
    };
    softShadow(cr, glass, 0, 2, 3, Colour::hex(0, 0.4));
    circle(cr, 36, 54, 30);
    setRadial(cr, 28, 46, 2, 36, 54, 30,
              {{0, Colour::hex(juice).lighter(0.5)}, {1, Colour::hex(juice).darker(0.3)}});
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Drawn after the ball because the two overlap: the neck reaches down to y = 28 and the ball
    // starts at y = 24, so the neck covers the join.
    roundedRect(cr, 26, 6, 20, 22, 4);
    setColour(cr, Colour::hex(0xd9a066));
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    // Uses the line width of 3 set for the ball, since stroking clears the path but not the pen
    // settings.
    cairo_stroke(cr);
    gloss(cr, 26, 42, 9, 6, 0.8);
    drawText(cr, points, 36, 58, wordStyle(24, 0xffffff, 0xffe6a0));
    out.write(c, name);
}

// Fixes the size and lettering shared by all notices. The callers use orange for a shortage or
// refusal and green for success.
void notice(ArtWriter& out, const std::string& text, const Colour& base, const std::string& name) {
    banner(out, name, 420, 96, base, text, 36);
}

// The booster bubble: a dashed ring that turns and the bubble's back.
void bubbleRing(ArtWriter& out) {
    Canvas c(100, 100);
    cairo_t* cr = c.cr();
    const double dash[] = {10, 7};
    // The dash is part of the context's state and must be set before the stroke. The canvas is
    // local, so it can't leak into other pictures.
    cairo_set_dash(cr, dash, 2, 0);
    circle(cr, 50, 50, 45);
    setColour(cr, Colour::hex(0xffffff, 0.9));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    out.write(c, "publish/ui2015xin/pao_huan.png");
}

void bubbleBack(ArtWriter& out) {
    Canvas c(100, 100);
    cairo_t* cr = c.cr();
    // Has the same canvas size and centre as the ring, so the two line up when stacked. The ring's
    // inner edge is at radius 43, which leaves 3 pixels clear around this disc.
    circle(cr, 50, 50, 40);
    // Nearly clear in the middle and denser at the rim, so whatever lies behind the bubble shows
    // through.
    setRadial(cr, 50, 50, 10, 50, 50, 40,
              {{0, Colour::hex(0xbfeaff, 0.2)}, {1, Colour::hex(0x5ab8f0, 0.85)}});
    cairo_fill(cr);
    gloss(cr, 36, 30, 14, 8, 0.9);
    out.write(c, "publish/ui2015xin/pao_down.png");
}

// What a booster bubble holds: a coin-like token with its word.
void boosterToken(ArtWriter& out, const std::string& text, uint32_t colour,
                  const std::string& name) {
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    circle(cr, 32, 32, 28);
    setRadial(cr, 24, 22, 2, 32, 32, 28,
              {{0, Colour::hex(colour).lighter(0.5)}, {1, Colour::hex(colour).darker(0.25)}});
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Texts of up to two bytes get size 26 and longer ones 18, so "+3" and "x2" are large and
    // "mix" is smaller. `size()` counts bytes, so an accented letter in UTF-8 counts as more than
    // one.
    drawText(cr, text, 32, 33, wordStyle(text.size() > 2 ? 18 : 26, 0xffffff, 0xfff0b0));
    out.write(c, name);
}

// A word on a transparent canvas just large enough for it.
void word(ArtWriter& out, const std::string& text, const std::string& name) {
    TextStyle style = wordStyle(40, 0xfff6b0, 0xffb400);
    // The real canvas can't be sized before the text is measured, and measuring needs a drawing
    // context, so a one-pixel canvas lends its own.
    Canvas probe(1, 1);
    auto [w, h] = textSize(probe.cr(), text, style);
    // The outline spreads beyond the measured text, hence the margin of four outline widths plus
    // 12. At size 40 the outline is 4.8, so text measured 150 wide gets int(169.2) + 12 = 181
    // pixels. The fixed 12 also covers the fraction that the cast drops.
    Canvas c(int(w + 4 * style.outlineWidth) + 12, int(h + 4 * style.outlineWidth) + 12);
    drawText(c.cr(), text, c.width() / 2.0, c.height() / 2.0, style);
    out.write(c, name);
}

void stripeStar(ArtWriter& out) {
    Canvas c(32, 32);
    cairo_t* cr = c.cr();
    starPath(cr, 16, 16, 5, 15, 6.5);
    setRadial(cr, 13, 12, 1, 16, 16, 15, {{0, Colour::hex(0xfffbe0)}, {1, Colour::hex(0xffb400)}});
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    out.write(c, "img/tool_magic2_star.png");
}

void flare(ArtWriter& out) {
    Canvas c(128, 128);
    cairo_t* cr = c.cr();
    raysPath(cr, 64, 64, 62, 8, 0.35);
    // The gradient turns fully transparent at radius 62, where the rays end, so their tips fade
    // out instead of stopping at a hard edge. Keep the two radii equal.
    setRadial(cr, 64, 64, 2, 64, 64, 62,
              {{0, Colour::hex(0xffffff)},
               {0.4, Colour::hex(0xfff2a0, 0.8)},
               {1, Colour::hex(0xffd23c, 0)}});
    cairo_fill(cr);
    out.write(c, "img/star-flare.png");
}

// The payment-method marks: a ring, filled with a tick when the method is chosen.
void methodMark(ArtWriter& out, bool on, const std::string& name) {
    Canvas c(56, 56);
    cairo_t* cr = c.cr();
    circle(cr, 28, 28, 22);
    // The outline is drawn in both states and only the fill and tick differ, so switching pictures
    // doesn't move the ring.
    setColour(cr, on ? Colour::hex(0x4aa83a) : Colour::hex(0xffffff));
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    if (on) {
        polygon(cr, {{16, 28}, {25, 38}, {41, 18}});
        setColour(cr, Colour::hex(0xffffff));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    out.write(c, name);
}

void checkBox(ArtWriter& out) {
    Canvas box(48, 48);
    roundedRect(box.cr(), 4, 4, 40, 40, 8);
    setColour(box.cr(), Colour::hex(0xfff1cf));
    cairo_fill_preserve(box.cr());
    setColour(box.cr(), kInk);
    cairo_set_line_width(box.cr(), 3);
    cairo_stroke(box.cr());
    out.write(box, "img/store/check_box.png");
    // A green tick on its own transparent canvas, the same size as the box so that it can be laid
    // over it. Its three points form an open line, down to (21, 34) and up to (37, 13).
    Canvas cross(48, 48);
    cairo_move_to(cross.cr(), 12, 24);
    cairo_line_to(cross.cr(), 21, 34);
    cairo_line_to(cross.cr(), 37, 13);
    setColour(cross.cr(), Colour::hex(0x4aa83a));
    cairo_set_line_width(cross.cr(), 6);
    cairo_stroke(cross.cr());
    out.write(cross, "img/store/check_cross.png");
}

void caption(ArtWriter& out, const std::string& text, const std::string& name) {
    TextStyle style = wordStyle(22, 0xffffff, 0xffe6a0);
    Canvas probe(1, 1);
    auto [w, h] = textSize(probe.cr(), text, style);
    // The margin is a fixed 8 pixels a side, enough for the 2.64-pixel outline that size 22 gives.
    // A larger size here would need a wider margin, as `word` works out.
    Canvas c(int(w) + 16, int(h) + 16);
    drawText(c.cr(), text, c.width() / 2.0, c.height() / 2.0, style);
    out.write(c, name);
}

// A friend's slot of the ask dialog: cream card, green-rimmed while selected.
void friendSlot(ArtWriter& out, bool selected, const std::string& name) {
    Canvas c(124, 150);
    cairo_t* cr = c.cr();
    roundedRect(cr, 4, 4, 116, 142, 14);
    setColour(cr, selected ? Colour::hex(0xe8f6d0) : Colour::hex(0xfff1cf));
    cairo_fill_preserve(cr);
    setColour(cr, selected ? Colour::hex(0x4aa83a) : kInk);
    // The selected rim is thicker, but the card's inset of 4 pixels still holds the 2.5 that fall
    // outside its edge. Both states share one canvas size, so swapping them doesn't shift the
    // slot.
    cairo_set_line_width(cr, selected ? 5 : 3);
    cairo_stroke(cr);
    out.write(c, name);
}

// The red count badge of a power bottle.
void badge(ArtWriter& out) {
    Canvas c(36, 36);
    circle(c.cr(), 18, 18, 15);
    setColour(c.cr(), Colour::hex(0xe8403a));
    cairo_fill_preserve(c.cr());
    setColour(c.cr(), Colour::hex(0xffffff));
    cairo_set_line_width(c.cr(), 3);
    cairo_stroke(c.cr());
    out.write(c, "img/power/badge.png");
}

// The bag the daily bottle flies into: a tied sack.
void bag(ArtWriter& out) {
    Canvas c(80, 80);
    cairo_t* cr = c.cr();
    roundedRect(cr, 12, 26, 56, 48, 18);
    setRadial(cr, 32, 40, 2, 40, 50, 36, {{0, Colour::hex(0xe8b070)}, {1, Colour::hex(0x9a5a20)}});
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The gathered top is painted after the sack and narrows to 8 pixels at y = 26, where the sack
    // begins. Its outline reuses the line width of 3 set above.
    polygon(cr, {{28, 8}, {52, 8}, {44, 26}, {36, 26}});
    setColour(cr, Colour::hex(0xc88040));
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_stroke(cr);
    out.write(c, "publish/UI1204/level_bag_btn.png");
}

void drawPowerPictures(ArtWriter& out) {
    badge(out);
    bag(out);
    // These two bottles repeat the points and colours of the store's 5 and 30 bottles under other
    // paths, so change both places together.
    bottle(out, "5", 0xe8403a, "publish/ui2015xin/xiaoping.png");
    bottle(out, "30", 0xb02ad0, "publish/ui2015xin/nengliangpin.png");
    caption(out, "Full power!", "img/power/full_tip.png");
    caption(out, "Next point in", "img/power/add_one_tip.png");
    caption(out, "First request today: a bottle for you", "img/power/first_req.png");
    notice(out, "No friend to ask today", Colour::hex(0xe06a2a), "img/power/nofriend.png");
    notice(out, "Request sent!", Colour::hex(0x4aa83a), "img/success.png");
    friendSlot(out, false, "publish/UI1204/Friends_ui/ask_power_ui_btn_normal.png");
    friendSlot(out, true, "publish/UI1204/Friends_ui/ask_power_ui_btn_sel.png");
    // Reuses the ticked payment mark as the selection mark of the power pictures, so a change to
    // `methodMark` shows in both.
    methodMark(out, true, "img/power/select.png");
}

}  // namespace

// The only entry point of this file; it draws the power pictures too. The calls don't depend on
// each other, since each draws on its own canvas and writes to its own path.
void drawStorePictures(ArtWriter& out) {
    drawPowerPictures(out);
    coin(out);
    bottle(out, "5", 0xe8403a, "img/store/power5bottle.png");
    bottle(out, "30", 0xb02ad0, "img/store/power30bottle.png");
    bottle(out, "1", 0x3aa0e8, "img/store/power1bottle.png");
    notice(out, "Not enough coins", Colour::hex(0xe06a2a), "img/store/nocoin.png");
    notice(out, "Not enough silver", Colour::hex(0xe06a2a), "img/store/sliver_buzu.png");
    notice(out, "Payment successful", Colour::hex(0x4aa83a), "img/paysuc.png");
    notice(out, "Bought!", Colour::hex(0x4aa83a), "img/goumaicg.png");
    bubbleRing(out);
    bubbleBack(out);
    boosterToken(out, "+3", 0x4aa83a, "publish/ui2015xin/tool_add_setp3.png");
    boosterToken(out, "x2", 0xe8403a, "publish/ui2015xin/tool_magic2.png");
    boosterToken(out, "mix", 0x3a80e8, "publish/ui2015xin/tool_flush.png");
    word(out, "+3 moves", "img/tool_add_setp3_text.png");
    stripeStar(out);
    flare(out);
    methodMark(out, true, "img/store/method_on.png");
    methodMark(out, false, "img/store/method_off.png");
    caption(out, "WeChat Pay", "img/store/text_wx.png");
    caption(out, "Alipay", "img/store/text_zfb.png");
    checkBox(out);
}

}  // namespace art
