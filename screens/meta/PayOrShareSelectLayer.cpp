// Payment requests, the share channel and the share chooser.
#include "screens/meta/PayOrShareSelectLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "platform/DeiceInfo.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

// Reads the application state, a string with one character per switch, to pick a payment method or
// share channel, and sends the device one number: the product or occasion times 100 plus that
// choice. A request sets one of pay_type and share_type and resets the other to -1. When initShare
// finds no single channel it returns false, and the caller opens the chooser, whose buttons finish
// the request with the occasion left in share_type. So initShare has to run before a chooser
// button is used.
int PayOrShareSelectLayer::pay_type = -1;
int PayOrShareSelectLayer::share_type = -1;

namespace {

constexpr int kDefaultMethod = 0, kMethodZfb = 1, kMethodWx = 2;

char flag(const std::string& state, size_t i) {
    // A state too short for the position reads as switched off, so an empty state yields method 0
    // and share channel -1.
    return i < state.size() ? state[i] : '0';
}

struct ShareButton {
    const char* name;
    int channel;
};
const ShareButton kShareButtons[] = {{"Button_wxshare", 5},
                                     {"Button_wxsharefriend", 8},
                                     {"Button_sinshare", 6},
                                     {"Button_qqshare", 16},
                                     {"Button_qqzoneshare", 17}};

}  // namespace

const LayoutUse& PayOrShareSelectLayer::layoutUse() {
    static const LayoutUse use{"publish/pay_share_select_ui.json",
                               {"Button_wxshare", "Button_wxsharefriend", "Button_sinshare",
                                "Button_qqshare", "Button_qqzoneshare", "Button_close"}};
    return use;
}

// With both methods offered the player's preference decides; a stored preference that is
// neither method reads as the default one, so that a purchase never turns into a share.
int PayOrShareSelectLayer::payMethod(const std::string& state, int preferred) {
    bool zfb = flag(state, 1) == '1', wx = flag(state, 2) == '1';
    // A '1' at position 0 overrides both methods and the player's preference.
    if (flag(state, 0) == '1') return kDefaultMethod;
    // For state "011" a preference of 1 gives 1, while 2, 0 or a stray 7 all give 2.
    if (wx && zfb) return preferred == kMethodZfb ? kMethodZfb : kMethodWx;
    if (wx) return kMethodWx;
    if (zfb) return kMethodZfb;
    return kDefaultMethod;
}

bool PayOrShareSelectLayer::initPay(int product) {
    DeiceInfo* device = DeiceInfo::GetInstance();
    pay_type = product;
    share_type = -1;
    int preferred = TUserDefault::GetInstance()->getIntegerForKey(prefs::kPayMethod);
    // Product 231 with method 2 goes out as 23102.
    device->payMoney(product * 100 + payMethod(device->getAppState(true), preferred));
    return true;
}

int PayOrShareSelectLayer::shareChannel(const std::string& state) {
    // Channel 9 wins outright, whatever else is on. Otherwise 5, 8 and 6 are counted: 5 alone
    // gives 5, but 5 and 6 together give -1. Channels 16 and 17 are not looked at here and can be
    // picked only in the chooser.
    if (flag(state, 9) == '1') return 9;
    int found = -1, count = 0;
    for (int channel : {5, 8, 6}) {
        if (flag(state, channel) == '1') found = channel, ++count;
    }
    return count == 1 ? found : -1;
}

bool PayOrShareSelectLayer::initShare(int occasion) {
    DeiceInfo* device = DeiceInfo::GetInstance();
    // Stored before the channel is known, because shareOn needs it after a false return.
    share_type = occasion;
    pay_type = -1;
    int channel = shareChannel(device->getAppState(true));
    if (channel < 0) return false;
    device->shareGame(occasion * 100 + channel);
    return true;
}

void PayOrShareSelectLayer::open() {
    PayOrShareSelectLayer* chooser = create();
    if (!chooser) return;
    // Scaling from 1 to 1 in no time leaves the visible movement to the slide below.
    chooser->openInContainer(1.0f, 1.0f, 0.0f, false);
    if (eng::ui::Widget* root = chooser->root()) {
        // The layout's position is read before the root is moved 200 points down, so that the
        // slide ends exactly there.
        eng::Vec2 home = root->getPosition();
        root->setPosition(home - eng::Vec2(0, 200));
        root->runAction(eng::EaseExponentialOut::create(eng::MoveTo::create(1.0f, home)));
    }
}

bool PayOrShareSelectLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    for (const ShareButton& b : kShareButtons) {
        int channel = b.channel;
        wire(b.name, [this, channel] { shareOn(channel); });
    }
    wire("Button_close", [this] { close(); });
    return true;
}

void PayOrShareSelectLayer::shareOn(int channel) {
    DeiceInfo::GetInstance()->shareGame(share_type * 100 + channel);
    close();
}

bool PayOrShareSelectLayer::backClick() {
    close();
    return true;
}
