// The settings and exit dialogs: sound switches, payment choice, the group button and the
// version atlas, which also writes "(", ")" and ".".
#include <string>

#include "tools/artgen/Families.h"
#include "tools/artgen/MetaPaint.h"

namespace art {

namespace {
// Writes the pictures of the settings and exit dialogs, one helper call for each file, with no
// state between the calls beyond these shared colours. Changing a colour here changes every button
// or banner that uses it.
const Colour kGreen = Colour::hex(0x4cb84a), kGrey = Colour::hex(0x9a9a9a);
const Colour kBlue = Colour::hex(0x1e88e5), kWeChat = Colour::hex(0x2dbb4e);
const Colour kOrange = Colour::hex(0xf0962a), kRed = Colour::hex(0xd8423a);
}  // namespace

void drawSettingsDialogs(ArtWriter& out) {
    panelPicture(out, "img/info/panel.png", 560, 760, Colour::hex(0xfff4d8));
    // The on and off pictures of a switch have the same size and differ in word and colour, green
    // for on and grey for off, so swapping one for the other moves nothing.
    wordButton(out, "img/info/music_on.png", 150, 64, kGreen, "Music on", 24);
    wordButton(out, "img/info/music_off.png", 150, 64, kGrey, "Music off", 24);
    wordButton(out, "img/info/effect_on.png", 150, 64, kGreen, "Sound on", 24);
    wordButton(out, "img/info/effect_off.png", 150, 64, kGrey, "Sound off", 24);
    // The type is 22 here, not 24, because this is the longest word among the buttons of 150
    // units.
    wordButton(out, "img/info/pay_wx.png", 150, 64, kWeChat, "WeChat Pay", 22);
    wordButton(out, "img/info/pay_zfb.png", 150, 64, kBlue, "Alipay", 24);
    banner(out, "img/info/pay_wx_text.png", 220, 44, kWeChat, "Paying by WeChat", 20);
    banner(out, "img/info/pay_zfb_text.png", 220, 44, kBlue, "Paying by Alipay", 20);
    softDot(out, "img/info/select.png", 80, Colour::hex(0xffe066));
    wordButton(out, "img/info/add_group.png", 200, 64, kOrange, "Join group", 26);
    wordButton(out, "img/info/group_ios.png", 200, 64, kGrey, "Group", 26);
    wordButton(out, "img/info/developer.png", 60, 40, Colour::hex(0xe8dcc0), ".", 20);
    wordButton(out, "img/info/btn_exit.png", 200, 72, kRed, "Quit", 32);
    // A smaller type than the 32 of its neighbours fits the longer words into the same 200 units.
    wordButton(out, "img/info/btn_continue.png", 200, 72, kGreen, "Keep playing", 26);
    wordButton(out, "img/info/btn_update.png", 200, 72, kGreen, "Update", 32);
    wordButton(out, "img/info/btn_rate.png", 200, 72, kOrange, "Rate us", 32);
    wordButton(out, "img/info/btn_close.png", 200, 72, kGrey, "Later", 32);
}

}  // namespace art
