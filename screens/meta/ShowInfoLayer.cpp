// Info and settings dialog.
#include "screens/meta/ShowInfoLayer.h"

#include <BuildSettings.h>

#include <strings.h>
#include <sstream>

#include "app/base/GameGlobals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "net/Util.h"
#include "platform/DeiceInfo.h"
#include "screens/meta/LevelLayer1.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

using namespace eng;
using ui::Widget;

namespace {
// Shows the player's details and holds the settings for music, effects and the default payment
// method. init fills the labels, wires the buttons and sets each switch to its current state; a
// settings handler then updates the widgets and the stored preference together, so that the two
// stay in step. The payment choice is offered only when the app state allows both methods.
// Button_22 gives listed devices a high level and extra coins.
constexpr int kPayZfb = 1, kPayWx = 2;
constexpr int kAllLevels = 301, kDeveloperCoins = 1000;

// Empty pieces are dropped, so "a,,b" gives a and b; in SpecialFunc an empty id would match a
// device that reports an empty one. Spaces are kept and would stop a match.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> ids;
    std::istringstream in(text);
    for (std::string id; std::getline(in, id, ',');)
        if (!id.empty()) ids.push_back(id);
    return ids;
}

TUserDefault* store() {
    return TUserDefault::GetInstance();
}
}  // namespace

// Split once, when the program's static objects are set up.
std::vector<std::string> ShowInfoLayer::developerIds_ = split(build_settings::kDeveloperDevices);

const LayoutUse& ShowInfoLayer::layoutUse() {
    static const LayoutUse use{
        "publish/info_ui.json",
        {"AtlasLabel_userid", "Label_7", "Image_photo", "AtlasLabel_12", "Image_qq_qun_ios",
         "Button_add_qun", "Button_music_on", "Button_music_off", "Button_effect_on",
         "Button_effect_off", "Image_pay_select", "Button_wx", "Button_zfb", "Image_wx_select",
         "Image_pay_wx_text", "Image_zfb_select", "Image_pay_zfb_text", "Button_22",
         "Button_close"}};
    return use;
}

void ShowInfoLayer::open() {
    if (auto* dialog = create()) dialog->openInContainer(0.9f, 1.0f, 1.5f, true);
}

bool ShowInfoLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    showPlayer();
    if (Widget* qq = widget("Image_qq_qun_ios")) qq->setVisible(false);
    wire("Button_add_qun", [this] { AddQunFunc(); });
    // The music and the effects buttons play their click themselves: switching effects off
    // must stay silent.
    wire(
        "Button_music_on", [this] { MusicOnFunc(); }, false);
    wire(
        "Button_music_off", [this] { MusicOffFunc(); }, false);
    wire(
        "Button_effect_on", [this] { EffectOnFunc(); }, false);
    wire(
        "Button_effect_off", [this] { EffectOffFunc(); }, false);
    showSwitch("Button_music_on", "Button_music_off", music_enable_);
    showSwitch("Button_effect_on", "Button_effect_off", effect_enable_);
    // The tag doubles as the value stored under kPayMethod. Writing tag = tag makes a copy,
    // because a C++17 lambda cannot capture a structured binding by name.
    for (const auto& [name, tag] : {std::pair{"Button_wx", kPayWx}, {"Button_zfb", kPayZfb}}) {
        if (ui::Button* b = wire(
                name, [this, tag = tag] { setDefaultPay(tag); }, false))
            b->setTag(tag);
    }
    const std::string& state = DeiceInfo::GetInstance()->getAppState(false);
    // The size check comes first because three characters are read by index. "011" offers the
    // choice; "111" and "01" do not.
    const bool bothOffered =
        state.size() > 2 && state[0] != '1' && state[1] == '1' && state[2] == '1';
    if (bothOffered) {
        showPay(store()->getIntegerForKey(prefs::kPayMethod));
    } else {
        if (Widget* select = widget("Image_pay_select")) select->setVisible(false);
        for (const char* name : {"Button_wx", "Button_zfb"})
            if (Widget* b = widget(name)) b->setEnabled(false);
    }
    wire("Button_22", [this] { SpecialFunc(); });
    wire("Button_close", [this] { CloseFunc(); });
    return true;
}

// Each cast yields null for a missing widget or one of another type, and that field is then left
// as it is.
void ShowInfoLayer::showPlayer() {
    DeiceInfo* device = DeiceInfo::GetInstance();
    if (auto* id = dynamic_cast<ui::LabelAtlas*>(widget("AtlasLabel_userid")))
        id->setStringValue(std::to_string(store()->getIntegerForKey(prefs::kAccountId)));
    if (auto* name = dynamic_cast<ui::Label*>(widget("Label_7")))
        name->setText(Util::DeCodeNickName(device->getNickName()));
    if (auto* photo = dynamic_cast<ui::ImageView*>(widget("Image_photo")))
        photo->loadTexture(LevelLayer1::ownHead());
    // A version of 1.2 with code version 34 reads 1.2(34).
    if (auto* version = dynamic_cast<ui::LabelAtlas*>(widget("AtlasLabel_12")))
        version->setStringValue(device->getVer() + "(" + device->getCodeVer() + ")");
}

// Enables one button of the pair and disables the other. The on button is active while the setting
// is on, so tapping it switches the setting off.
void ShowInfoLayer::showSwitch(const char* on, const char* off, bool enabled) {
    if (Widget* w = widget(on)) w->setEnabled(enabled);
    if (Widget* w = widget(off)) w->setEnabled(!enabled);
}

// Shows the chosen method's pictures and, of the two buttons, only the other one's: for 2, the wx
// pictures and Button_zfb are visible.
void ShowInfoLayer::showPay(int method) {
    if (method != kPayWx && method != kPayZfb) return;  // the layout's own state
    const bool wx = method == kPayWx;
    for (const char* name : {"Image_wx_select", "Image_pay_wx_text"})
        if (Widget* w = widget(name)) w->setVisible(wx);
    for (const char* name : {"Image_zfb_select", "Image_pay_zfb_text"})
        if (Widget* w = widget(name)) w->setVisible(!wx);
    if (Widget* w = widget("Button_wx")) w->setEnabled(!wx), w->setVisible(!wx);
    if (Widget* w = widget("Button_zfb")) w->setEnabled(wx), w->setVisible(wx);
}

void ShowInfoLayer::AddQunFunc() {
    DeiceInfo::GetInstance()->joinQQGroup();
}

void ShowInfoLayer::MusicOnFunc() {
    music_enable_ = false;
    playButtonSound();
    showSwitch("Button_music_on", "Button_music_off", false);
    store()->setIntegerForKey(prefs::kMusic, 0);
    AudioEngine::getInstance()->stopBackgroundMusic();
}

void ShowInfoLayer::MusicOffFunc() {
    music_enable_ = true;
    playButtonSound();
    showSwitch("Button_music_on", "Button_music_off", true);
    store()->setIntegerForKey(prefs::kMusic, 1);
    AudioEngine::getInstance()->playBackgroundMusic("music/layer/mapbg.mp3", true);
}

// Plays no click, unlike the other three switch handlers, and cuts off effects that are still
// sounding.
void ShowInfoLayer::EffectOnFunc() {
    effect_enable_ = false;
    showSwitch("Button_effect_on", "Button_effect_off", false);
    store()->setIntegerForKey(prefs::kEffect, 0);
    AudioEngine::getInstance()->stopAllEffects();
}

void ShowInfoLayer::EffectOffFunc() {
    effect_enable_ = true;
    playButtonSound();
    showSwitch("Button_effect_on", "Button_effect_off", true);
    store()->setIntegerForKey(prefs::kEffect, 1);
}

// init reads the stored tag back the next time the dialog opens.
void ShowInfoLayer::setDefaultPay(int tag) {
    playButtonSound();
    showPay(tag);
    store()->setIntegerForKey(prefs::kPayMethod, tag);
}

void ShowInfoLayer::SpecialFunc() {
    const std::string& device = DeiceInfo::GetInstance()->getDeviceID();
    for (const std::string& id : developerIds_) {
        // The list is upper-case, the bridge reports the id in lower case.
        if (id.size() != device.size() || strcasecmp(id.c_str(), device.c_str()) != 0) continue;
        // The level is set to 301 whatever it was, while the coins are added, so each tap on a
        // listed device brings another 1000.
        store()->setIntegerForKey(prefs::kLevel, kAllLevels);
        store()->setIntegerForKey(prefs::kCoins,
                                  store()->getIntegerForKey(prefs::kCoins) + kDeveloperCoins);
    }
}
