// The pictures of the friends, add-friend and mail dialogs and of the map's head stacks: rows
// and their panels, the power and mail buttons with their words, rank badges, tabs, notices.
#include <string>

#include "tools/artgen/Families.h"
#include "tools/artgen/MetaPaint.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

// Paints the pictures for friends, mail and rank badges and writes them as files, most of them
// under this folder. Rows, panels and boxes come from one plate helper, and the buttons from a
// table of file, colour, word and width. The groups of pictures are independent: each helper makes
// its own canvases, and only the folder and the colours are shared. File names go out exactly as
// spelt, spaces and hyphens included.
const std::string kDir = "publish/UI1204/Friends_ui/";
const Colour kInk = Colour::hex(0x5a2c0e);
const Colour kGreen = Colour::hex(0x4aa83a), kOrange = Colour::hex(0xf08a24),
             kBlue = Colour::hex(0x3a8ee8), kGrey = Colour::hex(0x9a9a9a),
             kRed = Colour::hex(0xe0483a);

// A flat rounded plate of w x h, for rows and panels.
void plate(ArtWriter& out, const std::string& name, int w, int h, const Colour& fill) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    // The path is inset by 3 and the stroke is 3 wide, so its outer 1.5 units still fit inside the
    // canvas.
    roundedRect(cr, 3, 3, w - 6, h - 6, 16);
    setLinear(cr, 0, 3, 0, h - 3, {{0, fill.lighter(0.3)}, {1, fill}});
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    out.write(c, name);
}

// The three row panels (information, details, delete) in the friends' and the own colours.
void rowPanels(ArtWriter& out) {
    // Each kind yields three plates, six files in all. The suffix goes before ".png", so the own
    // row's pictures are named like the friends' ones with "_me" added.
    const struct {
        const char* suffix;
        Colour fill;
    } kinds[] = {{"", Colour::hex(0xfff1cc)}, {"_me", Colour::hex(0xd8f4c0)}};
    for (const auto& k : kinds) {
        plate(out, kDir + "Friend information" + k.suffix + ".png", 552, 104, k.fill);
        // The details and delete plates are darkened from the row's own fill, so a new fill colour
        // carries over to all three.
        plate(out, kDir + "Friend-details" + k.suffix + ".png", 552, 96, k.fill.darker(0.08));
        plate(out, kDir + "Friend-delete" + k.suffix + ".png", 120, 96, k.fill.darker(0.15));
    }
}

void checkMark(ArtWriter& out, const std::string& name) {
    Canvas c(48, 48);
    cairo_t* cr = c.cr();
    // An open path that is only stroked. Its points stay at least 6 units from the edges, which
    // leaves room for half of the 8-unit line.
    cairo_move_to(cr, 8, 26);
    cairo_line_to(cr, 20, 38);
    cairo_line_to(cr, 42, 10);
    setColour(cr, kGreen);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    out.write(c, name);
}

// Rank badges: gold, silver and bronze medals with their place, and the plain plate.
void rankBadges(ArtWriter& out) {
    // The order is the order of places: index 0 is gold, carries the number 1 and is written as
    // no1.png.
    const uint32_t medals[] = {0xffc400, 0xc8c8d0, 0xd08a4a};
    for (int i = 0; i < 3; ++i) {
        Canvas c(64, 64);
        cairo_t* cr = c.cr();
        circle(cr, 32, 32, 28);
        // The inner circle of the gradient sits up and to the left of the centre, so the medal
        // seems lit from there.
        setRadial(cr, 24, 24, 2, 32, 32, 28,
                  {{0, Colour::hex(medals[i]).lighter(0.5)}, {1, Colour::hex(medals[i])}});
        cairo_fill_preserve(cr);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        drawText(cr, std::to_string(i + 1), 32, 33, captionStyle(30));
        out.write(c, "publish/rank/no" + std::to_string(i + 1) + ".png");
    }
    plate(out, "publish/rank/paiwei.png", 64, 48, Colour::hex(0x8a5a2a));
}

void headPictures(ArtWriter& out) {
    Canvas frame(96, 110);
    cairo_t* cr = frame.cr();
    // The pointer's base at y 84 lies inside the disc, which reaches down to 92. Both go into one
    // path with one fill, so pointer and disc merge without a seam.
    polygon(cr, {{48, 108}, {30, 84}, {66, 84}});
    circle(cr, 48, 48, 44);
    setColour(cr, Colour::hex(0x3a8ee8));
    cairo_fill(cr);
    // A radius of 36 within 44 leaves a blue ring 8 units wide.
    circle(cr, 48, 48, 36);
    setColour(cr, Colour::hex(0xffffff));
    cairo_fill(cr);
    out.write(frame, "img/weizhi_friend.png");
    plate(out, "publish/UI1204/head_name.png", 150, 64, Colour::hex(0xfff1cc));
}

void buttons(ArtWriter& out) {
    // One row makes one button, so a new button needs only a new row. The file name must be
    // unique, while the word may repeat, as "Sent" does at widths of 180 and 150. Red is used for
    // the words that ignore or delete.
    const struct {
        const char* file;
        Colour base;
        const char* word;
        int w;
    } words[] = {{"Send out energy.png", kOrange, "Send", 180},
                 {"Ask for energy.png", kBlue, "Ask", 180},
                 {"asend.png", kGrey, "Sent", 180},
                 {"aget.png", kGrey, "Asked", 180},
                 {"addf1.png", kGreen, "Add", 150},
                 {"alreadysend.png", kGrey, "Sent", 150},
                 {"agree.png", kGreen, "Agree", 150},
                 {"get.png", kOrange, "Get", 150},
                 {"returng.png", kBlue, "Return", 150},
                 {"get_tom.png", kGrey, "Tomorrow", 150},
                 {"ignore.png", kRed, "Ignore", 150},
                 {"btn_delete.png", kRed, "Delete", 170},
                 {"btn_cancel.png", kGrey, "Cancel", 170},
                 {"btn_add.png", kGreen, "Add", 170},
                 {"btn_sure_delete.png", kRed, "Delete", 170},
                 {"btn_refresh.png", kBlue, "Refresh", 170},
                 {"btn_all_agree.png", kGreen, "Accept all", 200},
                 {"btn_ignore_all.png", kRed, "Ignore all", 200},
                 {"btn_ask_for.png", kOrange, "Ask for power", 240},
                 {"btn_search.png", kGreen, "Search", 150},
                 {"btn_del.png", kRed, "Del", 100},
                 {"tab_id.png", kOrange, "By id", 170},
                 {"tab_recommend.png", kOrange, "Suggested", 170},
                 {"tab_scan.png", kGrey, "Scan", 170},
                 {"tab_friends.png", kOrange, "Invitations", 200},
                 {"tab_gift.png", kOrange, "Power", 200}};
    for (const auto& b : words) {
        // Long words take a smaller type so that they stay inside their pill.
        const double size = std::string(b.word).size() > 8 ? 22 : 26;
        // The limit counts characters, spaces included: "Tomorrow" has 8 and keeps 26, "Suggested"
        // has 9 and drops to 22. The width comes from the table and does not adapt, so a much
        // longer word needs a wider row too.
        wordButton(out, kDir + b.file, b.w, 72, b.base, b.word, size);
    }
    // The key is left without a word, so this one picture can serve for any key.
    wordButton(out, kDir + "key.png", 100, 72, Colour::hex(0xfff1cc).darker(0.2), "", 26);
}

// Status words of a handled mail and the notices of empty lists.
void notices(ArtWriter& out) {
    banner(out, kDir + "ignoretext.png", 150, 56, kGrey, "Ignored", 24);
    banner(out, kDir + "Delete option.png", 150, 56, kGreen, "Done", 24);
    banner(out, kDir + "nofriend.png", 420, 96, kOrange, "No player found", 32);
    banner(out, kDir + "no_friends.png", 420, 96, kOrange, "No invitations", 32);
    banner(out, kDir + "no_gift.png", 420, 96, kOrange, "No power mail", 32);
    // The two result plates have the same size and differ only in colour, cream against grey.
    plate(out, kDir + "resultbg.png", 520, 96, Colour::hex(0xfff1cc));
    plate(out, kDir + "resultbg_no.png", 520, 96, Colour::hex(0xd8d8d8));
    plate(out, kDir + "search_result.png", 520, 150, Colour::hex(0xfff1cc));
    plate(out, kDir + "input_box.png", 360, 72, Colour::hex(0xffffff));
    plate(out, kDir + "keypad.png", 540, 330, Colour::hex(0xe8d2a0));
    plate(out, kDir + "msg_bg.png", 520, 104, Colour::hex(0xfff1cc));
    checkMark(out, kDir + "check.png");
    iconButton(out, kDir + "add.png", 56, kGreen, [](cairo_t* cr, double cx, double cy, double r) {
        // The plus is two separate lines through the centre, drawn in one stroke; all its lengths
        // follow the radius.
        cairo_move_to(cr, cx - r, cy);
        cairo_line_to(cr, cx + r, cy);
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx, cy + r);
        setColour(cr, Colour::hex(0xffffff));
        cairo_set_line_width(cr, r * 0.4);
        cairo_stroke(cr);
    });
}

// The one-power bottle that flies from an accepted gift to the bag.
void giftBottle(ArtWriter& out) {
    Canvas c(56, 68);
    cairo_t* cr = c.cr();
    // The neck is painted first, down to y 20. The round body starts at 18 and covers its lower
    // end, so the two look joined.
    roundedRect(cr, 20, 4, 16, 16, 3);
    setColour(cr, Colour::hex(0xd9a066));
    cairo_fill(cr);
    // With a radius of 24 and half the outline the body reaches y 67.5, just inside the 68 of the
    // canvas; a larger body needs a taller canvas.
    circle(cr, 28, 42, 24);
    setRadial(cr, 22, 36, 2, 28, 42, 24,
              {{0, Colour::hex(0x3aa0e8).lighter(0.5)}, {1, Colour::hex(0x3aa0e8).darker(0.3)}});
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    drawText(cr, "1", 28, 44, captionStyle(24));
    out.write(c, "publish/ui2015xin/xiaoping1.png");
}

}  // namespace

// The calls may run in any order, since each writes files of its own and reads none of the
// others'.
void drawSocialPictures(ArtWriter& out) {
    rowPanels(out);
    rankBadges(out);
    headPictures(out);
    buttons(out);
    notices(out);
    giftBottle(out);
}

}  // namespace art
