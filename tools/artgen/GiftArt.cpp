// The gift, code and reward dialogs: their buttons, notices and captions, the star rewards'
// bars and rows, and the input field of the code dialogs.
#include <cairo.h>

#include "tools/artgen/Families.h"
#include "tools/artgen/MetaPaint.h"

namespace art {

namespace {
// Paints the pictures of the gift, code and reward dialogs and hands each to the writer under a
// fixed path. Most come from shared painters given a size, a colour and a caption, while the input
// field and the crate are drawn here directly with cairo. The palette is shared, so changing one
// colour alters every picture that uses it. No group builds on another's result, so their order is
// free.
const Colour kGreen = Colour::hex(0x4cb84a), kGrey = Colour::hex(0x9a9a9a);
const Colour kOrange = Colour::hex(0xf0962a), kBlue = Colour::hex(0x1e88e5);
const Colour kRed = Colour::hex(0xd8423a), kPurple = Colour::hex(0x8a5ad8);

void buttons(ArtWriter& out) {
    wordButton(out, "img/gift/btn_buy.png", 220, 80, kOrange, "Get it", 32);
    wordButton(out, "img/gift/btn_redeem.png", 220, 80, kGreen, "Redeem", 32);
    wordButton(out, "img/gift/btn_claim.png", 220, 80, kGreen, "Claim", 32);
    wordButton(out, "img/gift/btn_copy.png", 120, 60, kBlue, "Copy", 24);
    wordButton(out, "img/gift/btn_copy_link.png", 200, 64, kBlue, "Copy link", 24);
    wordButton(out, "img/gift/btn_invite.png", 240, 72, kOrange, "Invite friends", 26);
    wordButton(out, "img/gift/btn_share.png", 220, 80, kOrange, "Share", 32);
    wordButton(out, "img/gift/btn_ok.png", 200, 72, kGreen, "Got it", 30);
    wordButton(out, "publish/star_ui/star_ui_btn_lingqu.png", 160, 72, kGreen, "Claim", 28);
    // Differs from the picture above only in its grey colour; size and caption match, so one can
    // replace the other without a shift.
    wordButton(out, "publish/star_ui/star_ui_btn_lingqu2.png", 160, 72, kGrey, "Claim", 28);
}

void field(ArtWriter& out) {
    Canvas c(380, 72);
    cairo_t* cr = c.cr();
    // Inset by 3 because half of the 4-pixel border falls outside the path: the right edge is at
    // 377 + 2 = 379 of 380.
    roundedRect(cr, 3, 3, 374, 66, 14);
    setColour(cr, Colour::hex(0xffffff));
    cairo_fill_preserve(cr);
    setColour(cr, Colour::hex(0xc8a060));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    out.write(c, "img/gift/input.png");
}

void notices(ArtWriter& out) {
    banner(out, "img/codeerr.png", 420, 80, kRed, "That code does not work", 28);
    banner(out, "img/invite_err.png", 420, 80, kRed, "That invite code does not work", 24);
    banner(out, "img/invite_youke.png", 460, 80, kPurple, "Log in to use invite codes", 26);
    banner(out, "img/reward/text_account.png", 440, 70, kPurple, "Welcome! A bottle for you", 26);
    banner(out, "img/reward/text_update.png", 440, 70, kPurple, "Thanks for updating!", 28);
    banner(out, "img/reward/text_friend_invite.png", 440, 70, kPurple, "Friends used your code",
           26);
    banner(out, "img/reward/text_invite.png", 440, 70, kPurple, "Invite code accepted", 28);
    banner(out, "img/reward/text_haoping.png", 440, 70, kPurple, "Thanks for rating!", 28);
    banner(out, "img/star/enough.png", 260, 50, kGreen, "Ready to claim!", 22);
    banner(out, "img/star/noenough.png", 200, 50, kGrey, "Stars to go", 22);
}

void starParts(ArtWriter& out) {
    // Both bars pass an empty caption and the same gold; they differ only in size.
    banner(out, "img/star/bar.png", 300, 22, Colour::hex(0xf5b82e), "", 10);
    banner(out, "img/star/row_bar.png", 140, 16, Colour::hex(0xf5b82e), "", 10);
    panelPicture(out, "img/star/row.png", 530, 90, Colour::hex(0xfff1cf));
    iconButton(out, "img/reward/gift.png", 140, kRed,
               [](cairo_t* cr, double cx, double cy, double r) {
                   cairo_set_source_rgb(cr, 1, 0.85, 0.3);
                   // Two crossing bars, each 1.2 r long and 0.24 r wide, centred on the icon. They
                   // form one path and are filled together.
                   cairo_rectangle(cr, cx - r * 0.12, cy - r * 0.6, r * 0.24, r * 1.2);
                   cairo_rectangle(cr, cx - r * 0.6, cy - r * 0.12, r * 1.2, r * 0.24);
                   cairo_fill(cr);
               });
}

// The display block of the star list's first chapter: a crate on a little stand.
void displayBlock(ArtWriter& out) {
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    roundedRect(cr, 8, 6, 48, 40, 6);
    setColour(cr, Colour::hex(0xc88a48));
    cairo_fill_preserve(cr);
    setColour(cr, Colour::hex(0x6a3a10));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, 8, 26);
    cairo_line_to(cr, 56, 26);
    // The fill and stroke before this used up the crate's outline, but the dark colour and width
    // of 3 still apply to this seam, halfway down the crate.
    cairo_stroke(cr);
    // Starts at 48, just under the crate, whose border ends at 46 + 1.5 = 47.5.
    cairo_rectangle(cr, 14, 48, 36, 10);
    setColour(cr, Colour::hex(0x8a8a8a));
    cairo_fill(cr);
    out.write(c, "img/mark/block_zhanshi.png");
}
}  // namespace

void drawGiftDialogs(ArtWriter& out) {
    displayBlock(out);
    buttons(out);
    field(out);
    notices(out);
    starParts(out);
}

}  // namespace art
