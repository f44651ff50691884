// Account chooser.
#include "screens/meta/AccountSelectLayer.h"

#include "platform/DeiceInfo.h"
#include "screens/meta/StartLayer.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

// Turns the application state string into a way to log in and carries it out. loginChoice is the
// pure decision, and initLogin acts on it, returning false only when the player has to pick an
// account in the dialog. The dialog reads the same flags to choose its buttons, and both of its
// login buttons end in login(), which honours the shared reset flag.
bool AccountSelectLayer::reset = false;

namespace {
// Zero-based positions in the application state string, where the character '1' means on. They are
// separate from the account kinds kQq and kWeChat.
constexpr int kFlagQq = 3, kFlagWeChat = 4, kFlagGuestOnly = 7;
}  // namespace

const LayoutUse& AccountSelectLayer::layoutUse() {
    static const LayoutUse use{
        "publish/account_select_ui.json",
        {"Button_qq", "Button_qq2", "Button_weixin", "Button_weixin2", "Button_close"}};
    return use;
}

void AccountSelectLayer::open() {
    if (auto* dialog = create()) dialog->openInContainer(0.5f, 0.99f, 1.5f, true);
}

bool AccountSelectLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    DeiceInfo* device = DeiceInfo::GetInstance();
    const bool qq = device->appStateFlag(kFlagQq) == '1';
    const bool weChat = device->appStateFlag(kFlagWeChat) == '1';
    // The layout has two sets of buttons: the plain names are used when both accounts are offered,
    // and the names ending in 2 when just one is.
    const struct {
        const char* name;
        bool shown;
        void (AccountSelectLayer::*handler)();
    } buttons[] = {
        {"Button_qq", qq && weChat, &AccountSelectLayer::QQLogin},
        {"Button_weixin", qq && weChat, &AccountSelectLayer::WXLogin},
        {"Button_qq2", qq && !weChat, &AccountSelectLayer::QQLogin},
        {"Button_weixin2", weChat && !qq, &AccountSelectLayer::WXLogin},
    };
    for (const auto& b : buttons) {
        // Copied because the lambda outlives the local table that b refers to.
        auto handler = b.handler;
        eng::ui::Button* button = wire(b.name, [this, handler] { (this->*handler)(); });
        if (!button) continue;
        button->setVisible(b.shown);
        button->setEnabled(b.shown);
    }
    wire("Button_close", [this] { Close(); });
    return true;
}

// The guest flag is tested first and so overrides the others. "00011000" gives Chooser, "00001001"
// gives GuestStartAndWeChat, and an empty string gives GuestStart.
AccountSelectLayer::LoginChoice AccountSelectLayer::loginChoice(const std::string& state) {
    // A string too short to hold the position reads as off.
    auto on = [&state](int i) { return size_t(i) < state.size() && state[size_t(i)] == '1'; };
    const bool qq = on(kFlagQq), weChat = on(kFlagWeChat);
    if (on(kFlagGuestOnly))
        return weChat && !qq ? LoginChoice::GuestStartAndWeChat : LoginChoice::GuestStart;
    if (qq && weChat) return LoginChoice::Chooser;
    if (qq) return LoginChoice::QqLogin;
    if (weChat) return LoginChoice::WeChatLogin;
    return LoginChoice::GuestStart;
}

bool AccountSelectLayer::initLogin() {
    StartLayer* start = StartLayer::current();
    auto outside = StartLayer::startOutsideLogin;
    switch (loginChoice(DeiceInfo::GetInstance()->getAppState(false))) {
        case LoginChoice::GuestStartAndWeChat:
            if (start) start->RandLogin();
            outside(kWeChat);
            return true;
        case LoginChoice::GuestStart:
            if (start) start->RandLogin();
            return true;
        case LoginChoice::QqLogin:
            outside(kQq);
            return true;
        case LoginChoice::WeChatLogin:
            outside(kWeChat);
            return true;
        case LoginChoice::Chooser:
            break;
    }
    // Cleared so that a chooser opened from the log-in button keeps the local progress.
    reset = false;
    return false;
}

void AccountSelectLayer::resetLocalData() {
    GameDao::GetInstance()->emptyLocaldata();
}

void AccountSelectLayer::login(int kind) {
    // The old progress is emptied before the new login starts, so the reset cannot touch what that
    // login brings.
    if (reset) resetLocalData();
    StartLayer::startOutsideLogin(kind);
    close();
}

void AccountSelectLayer::QQLogin() {
    login(kQq);
}

void AccountSelectLayer::WXLogin() {
    login(kWeChat);
}

void AccountSelectLayer::Close() {
    if (StartLayer* start = StartLayer::current()) start->setAutoStartCount(0);
    close();
}
