// Start screen: opening, button states, handlers and the automatic start.
#include "screens/meta/StartLayer.h"
#include "screens/meta/ExitGameLayer.h"

#include "app/base/GameGlobals.h"
#include "app/base/ZhuyanLayer.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "level/LevelManager.h"
#include "net/AccountService.h"
#include "platform/DeiceInfo.h"
#include "screens/meta/AccountSelectLayer.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

using namespace eng;

// Runs the start screen: init wires the buttons, starts two timers and lets updateButtonState
// choose which buttons to offer from the saved login state and the application flags. The player
// enters by a button, by the automatic start or by a completed outside login, and leaving_ lets
// only the first of these open the map. Login results arrive as a code in loginRes, which the
// checkLogin timer takes. openMap_ has to be set beforehand, or the screen stops its timers
// without going anywhere.
int StartLayer::loginRes = 0;
std::function<void()> StartLayer::openMap_;
StartLayer* StartLayer::current_ = nullptr;

namespace {
// Application-state characters: QQ offered, WeChat offered, guest only.
constexpr int kFlagQq = 3, kFlagWeChat = 4, kFlagGuestOnly = 7;
// The loader keeps 300 levels and the closing placeholder.
constexpr int kLevelSlots = 301;
// The automatic start comes on the third one-second tick.
constexpr int kAutoStartTick = 3;
// Update checks start once the player is past the first levels.
constexpr int kUpdateCheckLevel = 6;

TUserDefault* store() {
    return TUserDefault::GetInstance();
}

// An index past the end counts as not set, so an empty or short state string leads
// updateButtonState to its last branch, the plain start button.
bool flag(const std::string& state, int i) {
    return i >= 0 && size_t(i) < state.size() && state[size_t(i)] == '1';
}

// The buttons of the login, all hidden and disabled before each refresh.
const char* const kLoginButtons[] = {"Button_account", "Button_rand",    "Button_kaishi",
                                     "Button_cancel",  "Button_qiehuan", "Button_loging",
                                     "Button_wx"};
}  // namespace

const LayoutUse& StartLayer::layoutUse() {
    static const LayoutUse use{
        "publish/login_ui.json",
        {"Button_kaishi", "Button_rand", "Button_account", "Button_wx", "Button_qiehuan",
         "Button_cancel", "Button_show_ver", "Button_loging", "Button_account_www", "Button_enter",
         "Button_reg", "TextField_user", "TextField_pass", "Image_input", "Image_tip", "Image_www",
         "Image_www_reg"}};
    return use;
}

bool StartLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    current_ = this;
    TUserDefault* p = store();
    // Counted before the test further down, which asks for the invite mark only when the count is
    // above 1, so from the second launch on.
    p->setIntegerForKey(prefs::kLaunchCount, p->getIntegerForKey(prefs::kLaunchCount) + 1);
    loadSoundSwitches();
    auto* logo = Sprite::create("img/zelka/logo.png");
    logo->setPosition(320, 950);
    addChild(logo);
    wireButtons();
    updateButtonState(DeiceInfo::GetInstance()->getAppState(true));
    auto* snow = ParticleSystem::create("img/eff/snow.plist");
    snow->setPosition(g_size_design.width / 2, g_size_design.height);
    addChild(snow, -1);
    // The pulse runs whether or not the button is visible, so updateButtonState can show it later
    // without starting the effect again.
    playSaleEffect(widget("Button_kaishi"));
    playSaleEffect(widget("Button_account"));
    if (music_enable_) AudioEngine::getInstance()->playBackgroundMusic("music/layer/mapbg.mp3");
    // Cleared before polling starts, so that a code left from an earlier visit is not taken as an
    // answer to this one.
    loginRes = 0;
    // The level manager is global and outlives this screen; a later visit keeps the existing one.
    if (!g_levelmanager_) g_levelmanager_ = new LevelManager(kLevelSlots);
    AccountService::loginProgress = [](int code) { loginRes = code; };
    // The name is the key by which stopTimers finds the timer again; the two must match.
    schedule([this](float dt) { checkLogin(dt); }, 0.7f, "checkLogin");
    setKeypadEnabled(true);
    DeiceInfo* device = DeiceInfo::GetInstance();
    // The check starts at saved level 7, and not while the guest-only flag is set.
    if (p->getIntegerForKey(prefs::kLevel) > kUpdateCheckLevel &&
        device->appStateFlag(kFlagGuestOnly) != '1')
        device->showUmengUpdate(1);
    leaveForm();
    for (int i = 1; i <= 4; ++i)
        TextureCache::getInstance()->addImage("publish/login_ui/bg3/" + std::to_string(i) + ".png");
    if (p->getIntegerForKey(prefs::kLaunchCount) > 1)
        AccountService::get()->getInviteMark(p->getIntegerForKey(prefs::kAccountId));
    // With one tick a second, the third comes about three seconds after the screen opens.
    schedule([this](float dt) { toGameImmediately(dt); }, 1.0f, "toGameImmediately");
    auto* hint = Sprite::create("img/login_hint.png");
    hint->setPosition(320, 568);
    hint->runAction(
        Sequence::create({DelayTime::create(0.5f), FadeOut::create(1.5f), RemoveSelf::create()}));
    addChild(hint);
    return true;
}

// Another start screen may have set current_ and its own progress callback before this one exits.
// The comparison keeps this exit from clearing them.
void StartLayer::onExit() {
    setKeypadEnabled(false);
    if (current_ == this) {
        current_ = nullptr;
        AccountService::loginProgress = nullptr;
    }
    MetaDialog::onExit();
}

// Handlers are attached once, to hidden buttons as well; updateButtonState alone decides which can
// be pressed. Button_loging gets none, as it only shows that a login is under way.
void StartLayer::wireButtons() {
    wire("Button_kaishi", [this] { StartGame(); });
    wire("Button_rand", [this] { RandLogin(); });
    wire("Button_account", [this] { AccountLogin(); });
    wire("Button_wx", [this] { wxLogin(); });
    wire("Button_qiehuan", [this] { qieHuan(); });
    if (auto* cancel = wire("Button_cancel", [this] { cancelLogin(); })) cancel->setScale(0.9f);
    wire("Button_show_ver", [this] { ShowVer(); });
}

// The account form of an earlier version stays in the layout, out of use.
void StartLayer::leaveForm() {
    for (const char* name :
         {"Button_account_www", "Button_enter", "Button_reg", "TextField_user", "TextField_pass"})
        if (auto* w = widget(name)) w->setEnabled(false);
    for (const char* name : {"Image_input", "Image_tip"})
        if (auto* w = widget(name)) w->setVisible(false);
    for (const char* name : {"Image_www", "Image_www_reg"})
        if (auto* w = widget(name)) w->setPositionX(-400);
}

// The saved login state comes first, then the flags in the order guest only, WeChat, QQ: with
// state 1 and flags "00011" both outside logins are set and the WeChat set is offered. Every call
// starts by hiding all the login buttons, so nothing stays over from the previous state.
// checkLogin repeats this at each poll, so a button shown from elsewhere would soon vanish.
void StartLayer::updateButtonState(const std::string& appState) {
    for (const char* name : kLoginButtons) {
        if (auto* w = widget(name)) {
            w->setVisible(false);
            w->setEnabled(false);
        }
    }
    auto offer = [this](const char* name) {
        if (auto* w = widget(name)) {
            w->setVisible(true);
            w->setEnabled(true);
        }
    };
    const int state = store()->getIntegerForKey(prefs::kLoginState);
    if (state == 2) {
        // Shown but left disabled; during a login only the cancel button responds.
        if (auto* w = widget("Button_loging")) w->setVisible(true);
        offer("Button_cancel");
    } else if (state == 3) {
        offer("Button_kaishi");
        offer("Button_qiehuan");
        AccountSelectLayer::reset = true;
    } else if (flag(appState, kFlagGuestOnly)) {
        offer("Button_kaishi");
    } else if (flag(appState, kFlagWeChat)) {
        offer("Button_wx");
        offer("Button_rand");
        offer("Button_qiehuan");
        AccountSelectLayer::reset = false;
    } else if (flag(appState, kFlagQq)) {
        offer("Button_account");
        offer("Button_rand");
    } else {
        offer("Button_kaishi");
    }
}

void StartLayer::playSaleEffect(ui::Widget* button) {
    if (!button) return;
    button->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(2.0f, 1.2f), ScaleTo::create(2.0f, 1.1f)})));
}

// The counter goes on past 3 while Button_kaishi is hidden, so if the button appears at count 8,
// the next tick enters the game. A negative count halts both the counting and the start.
void StartLayer::toGameImmediately(float) {
    if (autoStart_ < 0) return;
    ++autoStart_;
    ui::Widget* start = widget("Button_kaishi");
    if (autoStart_ >= kAutoStartTick && start && start->isVisible()) enterGame();
}

void StartLayer::StartGame() {
    enterGame();
}

void StartLayer::RandLogin() {
    enterGame();
}

// State 2 is what makes checkLogin act on progress codes. The buttons change at the next poll, at
// most about 0.7 s later.
void StartLayer::startOutsideLogin(int kind) {
    DeiceInfo::GetInstance()->AccountLogin(kind);
    store()->setIntegerForKey(prefs::kLoginState, 2);
}

void StartLayer::wxLogin() {
    startOutsideLogin(AccountSelectLayer::kWeChat);
}

// The automatic start's counter is left running here. The branch that offers Button_account keeps
// Button_kaishi hidden, and that holds the start back.
void StartLayer::AccountLogin() {
    if (!AccountSelectLayer::initLogin()) AccountSelectLayer::open();
}

void StartLayer::qieHuan() {
    // Stops the automatic start, which could otherwise open the map behind the chooser, as
    // Button_kaishi may be visible here.
    autoStart_ = -1;
    AccountSelectLayer::open();
}

// With state 1 saved, a code that still arrives from the abandoned login is taken by checkLogin
// and dropped. The buttons are refreshed at once instead of at the next poll.
void StartLayer::cancelLogin() {
    store()->setIntegerForKey(prefs::kLoginState, 1);
    showErrHint();
    updateButtonState(DeiceInfo::GetInstance()->getAppState(false));
}

void StartLayer::stopTimers() {
    unschedule("checkLogin");
    unschedule("toGameImmediately");
}

// A tap and the automatic start can both get here, and leaving_ makes the second call do nothing,
// so the record is posted once. The timers stop first, so no poll changes the buttons while the
// map opens.
void StartLayer::enterGame() {
    if (leaving_) return;
    leaving_ = true;
    stopTimers();
    AccountService::get()->PostPlayer();
    if (openMap_) openMap_();
}

// One hint at a time: errHint_ blocks another until the two-second fade ends. The pointer is
// cleared just before the sprite removes itself, so it never refers to a removed node.
void StartLayer::showErrHint() {
    if (errHint_) return;
    auto* hint = Sprite::create("img/loginerrhint.png");
    hint->setPosition(320, 200);
    hint->runAction(
        Sequence::create({FadeOut::create(2.0f), CallFunc::create([this] { errHint_ = nullptr; }),
                          RemoveSelf::create()}));
    addChild(hint, 10);
    errHint_ = hint;
}

// Repeated taps do nothing while the label is up. As with the error hint, version_ is cleared
// before the label goes, here after two seconds without a fade.
void StartLayer::ShowVer() {
    if (version_) return;
    DeiceInfo* device = DeiceInfo::GetInstance();
    std::string text = device->getVer() + "_" + device->getCodeVer() + "_" + device->getUmengMeta();
    auto* label =
        Label::create(text, "arial", 22, Size(g_size_design.width, 100), TextHAlignment::CENTER);
    label->setColor(Color3B(255, 0, 0));
    label->setPosition(g_size_design.width / 2, 0);
    label->runAction(
        Sequence::create({DelayTime::create(2.0f), CallFunc::create([this] { version_ = nullptr; }),
                          RemoveSelf::create()}));
    addChild(label, 10);
    version_ = label;
}

// The second test covers a container that took this same key press and has already closed:
// addLayer may be back at 0, yet the press must not open the exit dialog too.
void StartLayer::keyBackClicked() {
    // An open container handles the key itself.
    if (ZhuyanLayer::addLayer == 0 && !ZhuyanLayer::backTakenInThisDispatch())
        ExitGameLayer::open();
}

void StartLayer::keyMenuClicked() {
    log("keyMenuClicked");
}
