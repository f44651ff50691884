// Power dialog.
#include "screens/meta/PowerLayer.h"

#include <algorithm>
#include <cstdio>

#include "app/base/ZhuyanLayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LoadingBar.h"
#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"
#include "screens/level/BoardLink.h"
#include "screens/level/EnterLevelLayer.h"
#include "screens/meta/AskForPowerLayer.h"
#include "screens/meta/PayOrShareSelectLayer.h"
#include "screens/meta/ShareCoinLayer.h"
#include "screens/meta/StoreLayer.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {

// Shows the power held and the ways to get more, rereading the shared values once a second. open()
// notes who asked, attaches the dialog to its container and then starts the timer; init() has
// already filled the widgets once. Refills and bottles change the preferences and GlobalSchedule
// and then call upTime(0), so the display follows at once. The dialog itself remembers just its
// caller, the last price and whether a bottle was used. Both "continue" and "close" release the
// container before closing.
constexpr int kMax = GlobalSchedule::kPowerMax;
constexpr int kShareOccasion = 1003;
constexpr size_t kNetworkChar = 15;

TUserDefault* prefsStore() {
    return TUserDefault::GetInstance();
}

void setAtlas(eng::ui::Widget* w, const std::string& text) {
    // The cast also yields null for a missing widget, so a layout without the label is simply
    // skipped.
    if (auto* atlas = dynamic_cast<eng::ui::LabelAtlas*>(w)) atlas->setStringValue(text);
}

}  // namespace

// Ties a bottle's stored count to the points it gives, its widgets and the product that sells it.
struct PowerLayer::Bottle {
    int key;
    int points;
    int product;  // bought for money when none is left; 0: cannot be bought
    const char* count;
    const char* badge;
    const char* logLine;
};

// The order matters: the RmbBuy functions pick their bottle by index.
const PowerLayer::Bottle PowerLayer::kBottles[3] = {
    {prefs::kPowerBottle1, 1, 0, "AtlasLabel_num1", "Image_xiaoqiu3", "RmbBuy1PowerFunc"},
    {prefs::kPowerBottle5, 5, 231, "AtlasLabel_num5", "Image_xiaoqiu1", "RmbBuy5PowerFunc"},
    {prefs::kPowerBottle30, 30, 232, "AtlasLabel_num30", "Image_xiaoqiu2", "RmbBuy30PowerFunc"}};

PowerLayer* PowerLayer::m_pInstance = nullptr;

const LayoutUse& PowerLayer::layoutUse() {
    static const LayoutUse use{"publish/add_power_ui.json",
                               {"AtlasLabel_power_num", "ProgressBar_power",
                                "Image_power_full_tip", "Image_power_add_one_tip",
                                "AtlasLabel_time",      "AtlasLabel_need_coin",
                                "Button_coin_buy",      "Button_power1",
                                "AtlasLabel_num1",      "Image_xiaoqiu3",
                                "Button_power5",        "Button_buy_5",
                                "AtlasLabel_num5",      "Image_xiaoqiu1",
                                "Button_power30",       "Button_buy_30",
                                "AtlasLabel_num30",     "Image_xiaoqiu2",
                                "Button_buy_1",         "Button_share",
                                "Button_continue",      "Button_close"}};
    return use;
}

// 1.8 coins a missing point, truncated: one point costs 1, an empty supply 180.
int PowerLayer::refillPrice(int power) {
    // Clamped so that power above the maximum costs nothing and a negative value costs no more
    // than an empty supply.
    int missing = kMax - std::clamp(power, 0, kMax);
    // With 3 points missing, 3.0 * 3 * 0.6 is 5.4, so the price is 5.
    return static_cast<int>(3.0 * missing * 0.6);
}

PowerLayer* PowerLayer::open(eng::Node* parent, int level, int mode) {
    if (!parent) return nullptr;
    PowerLayer* dialog = create();
    if (!dialog) return nullptr;
    dialog->SetOpenFrom(level, mode);
    dialog->openInContainer(parent, 0.9f, 1.0f, 1.5f, true);
    dialog->OpenTimer();
    return dialog;
}

bool PowerLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    // Set only after the layout has loaded; a dialog created later takes the pointer over.
    m_pInstance = this;
    wire("Button_coin_buy", [this] { CoinBuyPowerFunc(); });
    wire("Button_power1", [this] { RmbBuy1PowerFunc(); });
    wire("Button_power5", [this] { RmbBuy5PowerFunc(); });
    wire("Button_buy_5", [this] { RmbBuy5PowerFunc(); });
    wire("Button_power30", [this] { RmbBuy30PowerFunc(); });
    wire("Button_buy_30", [this] { RmbBuy30PowerFunc(); });
    wire("Button_buy_1", [this] { AskForPowerFunc(); });
    wire("Button_share", [this] { shareFunc(); });
    wire("Button_continue", [this] { ContinueFunc(); });
    wire("Button_close", [this] { BackFunc(); });
    pulse("Button_continue", 0.8f, 0.9f, 1.0f);
    pulse("Button_coin_buy", 0.9f, 1.0f, 1.0f);
    pulse("Button_share", 1.1f, 1.0f, 2.0f);
    for (const Bottle& bottle : kBottles) {
        if (eng::ui::Widget* badge = widget(bottle.badge)) {
            // Rests for 1.5 seconds, then beats twice between 1.2 and normal size.
            badge->runAction(eng::RepeatForever::create(eng::Sequence::create(
                {eng::DelayTime::create(1.5f), eng::ScaleTo::create(0.2f, 1.2f),
                 eng::ScaleTo::create(0.2f, 1.0f), eng::ScaleTo::create(0.2f, 1.2f),
                 eng::ScaleTo::create(0.2f, 1.0f)})));
        }
        showCount(bottle);
    }
    upTime(0);
    return true;
}

void PowerLayer::onExit() {
    // If another dialog has taken the pointer over in the meantime, it must survive this one's
    // exit.
    if (m_pInstance == this) m_pInstance = nullptr;
    MetaDialog::onExit();
}

void PowerLayer::pulse(const char* name, float from, float to, float seconds) {
    if (eng::ui::Widget* w = widget(name)) {
        // Both halves take the full time, so a cycle lasts twice `seconds`: the continue button
        // swings between 0.8 and 0.9 every two seconds.
        w->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::ScaleTo::create(seconds, from), eng::ScaleTo::create(seconds, to)})));
    }
}

void PowerLayer::SetOpenFrom(int level, int mode) {
    level_ = level;
    mode_ = mode;
}

void PowerLayer::OpenTimer() {
    // Refreshes now instead of leaving the display as it was until the first tick.
    upTime(0);
    schedule([this](float dt) { upTime(dt); }, 1.0f, "upTime");
}

// The elapsed time is ignored because everything is read from shared state; that is why direct
// callers can pass 0.
void PowerLayer::upTime(float) {
    updatePower();
    updateRecoverCoin();
    updateRecoverTime();
    updateBootle();
}

void PowerLayer::setShown(const char* name, bool shown) {
    if (eng::ui::Widget* w = widget(name)) {
        w->setVisible(shown);
        // A button is disabled along with hiding it, so both states change together.
        if (auto* b = dynamic_cast<eng::ui::Button*>(w)) b->setEnabled(shown);
    }
}

void PowerLayer::updatePower() {
    // Power above the maximum is shown as the maximum, which also keeps the bar within 100
    // percent.
    int power = std::min(GlobalSchedule::PowerCurrentNum, kMax);
    char text[16];
    std::snprintf(text, sizeof text, "%d/%d", power, kMax);
    setAtlas(widget("AtlasLabel_power_num"), text);
    if (auto* bar = dynamic_cast<eng::ui::LoadingBar*>(widget("ProgressBar_power")))
        bar->setPercent(power * 100.0f / kMax);
    // A bottle that leaves too little power for a level keeps the refill on offer.
    bool refill = power < kMax && (!bottleUsed_ || power < EnterLevelLayer::kPowerCost);
    // The two buttons are opposites, so one of them is on offer at a time. Before a bottle is
    // used, being a single point short still offers the refill; afterwards "continue" takes over
    // as soon as the power reaches kPowerCost.
    setShown("Button_coin_buy", refill);
    setShown("Button_continue", !refill);
}

void PowerLayer::updateRecoverCoin() {
    // At full power the last price stays in price_ and in the label; updatePower has hidden the
    // refill button by then.
    if (GlobalSchedule::PowerCurrentNum >= kMax) return;
    price_ = refillPrice(GlobalSchedule::PowerCurrentNum);
    setAtlas(widget("AtlasLabel_need_coin"), std::to_string(price_));
}

void PowerLayer::updateRecoverTime() {
    bool full = GlobalSchedule::PowerCurrentNum >= kMax;
    if (eng::ui::Widget* tip = widget("Image_power_full_tip")) tip->setVisible(full);
    if (eng::ui::Widget* tip = widget("Image_power_add_one_tip")) tip->setVisible(!full);
    if (full) return;
    // A countdown that has run below zero is shown as 00:00.
    int seconds = std::max(GlobalSchedule::PowerRecoverOnceTime, 0);
    char text[16];
    // 605 seconds read 10:05. The % 100 holds the minutes to two digits, so 100 minutes would show
    // as 00.
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60 % 100, seconds % 60);
    setAtlas(widget("AtlasLabel_time"), text);
}

void PowerLayer::updateBootle() {
    for (const Bottle& bottle : kBottles) showCount(bottle);
}

void PowerLayer::showCount(const Bottle& bottle) {
    int count = prefsStore()->getIntegerForKey(bottle.key);
    eng::ui::Widget* label = widget(bottle.count);
    setAtlas(label, std::to_string(std::max(count, 0)));
    // With no bottle left both the number and its badge disappear; a negative count is treated the
    // same way.
    if (label) label->setVisible(count > 0);
    if (eng::ui::Widget* badge = widget(bottle.badge)) badge->setVisible(count > 0);
}

void PowerLayer::CoinBuyPowerFunc() {
    int power = GlobalSchedule::PowerCurrentNum;
    if (power >= kMax) return;
    // Worked out anew rather than taken from price_, since the power may have changed since the
    // last refresh.
    int price = refillPrice(power);
    int coins = prefsStore()->getIntegerForKey(prefs::kCoins);
    // Too few coins lead to the store's coin tab, and nothing is deducted.
    if (coins < price) {
        if (StoreLayer* store = StoreLayer::open(0.8f))
            store->selectDaojuBar(StoreLayer::kCoinsTab);
        return;
    }
    prefsStore()->setIntegerForKey(prefs::kCoins, coins - price);
    // The update takes the difference, not the new total: with 40 of 100 points held it passes 60,
    // for 108 coins. The record below uses the value read at the start, because the current one
    // has changed by then.
    GlobalSchedule::updatePowerNum(kMax - power);
    GameDao::GetInstance()->insertBuyprop(price, kMax - power, 0, kRefillProduct);
    upTime(0);
}

void PowerLayer::RmbBuy1PowerFunc() {
    useBottle(kBottles[0]);
}

void PowerLayer::RmbBuy5PowerFunc() {
    useBottle(kBottles[1]);
}

void PowerLayer::RmbBuy30PowerFunc() {
    useBottle(kBottles[2]);
}

void PowerLayer::useBottle(const Bottle& bottle) {
    eng::log("%s", bottle.logLine);
    int count = prefsStore()->getIntegerForKey(bottle.key);
    if (count <= 0) {
        // The one-point bottle has product 0, so tapping it with none left does nothing.
        if (bottle.product) PopBuyProp(bottle.product);
        return;
    }
    // A bottle at full power would be wasted.
    if (GlobalSchedule::PowerCurrentNum >= kMax) return;
    // Must be set before the refresh below, because updatePower reads it to choose between the
    // refill and "continue".
    bottleUsed_ = true;
    prefsStore()->setIntegerForKey(bottle.key, count - 1);
    GlobalSchedule::updatePowerNum(bottle.points);
    showCount(bottle);
    upTime(0);
}

// The credit arrives through the purchase callback; the counts follow at the next refresh.
void PowerLayer::PopBuyProp(int product) {
    if (!PayOrShareSelectLayer::initPay(product)) PayOrShareSelectLayer::open();
}

void PowerLayer::AskForPowerFunc() {
    const std::string& state = DeiceInfo::GetInstance()->getAppState(true);
    // Only an explicit '0' at this position stops the request; a shorter state string lets it
    // through.
    if (state.size() > kNetworkChar && state[kNetworkChar] == '0') {
        DeiceInfo::GetInstance()->addNotNetLayer();
        return;
    }
    // Opened on the node that holds this dialog's container, so it stands beside the container and
    // does not go away with it.
    AskForPowerLayer::open(getParent() ? getParent()->getParent() : nullptr);
}

void PowerLayer::shareFunc() {
    ShareCoinLayer::open(eng::Director::getInstance()->getRunningScene(), kShareOccasion);
}

void PowerLayer::releaseContainer() {
    // Without a ZhuyanLayer as its parent the dialog has nothing to release.
    if (auto* container = dynamic_cast<ZhuyanLayer*>(getParent())) container->subLayer();
}

// The entry dialog's start pays the level and loads it; hidden, it runs at once.
void PowerLayer::ContinueFunc() {
    releaseContainer();
    // The node this dialog was opened on, which is where the entry dialog goes. It is read while
    // the dialog is still attached.
    eng::Node* below = getParent() ? getParent()->getParent() : nullptr;
    // An origin left at 0 means there is no level to play: opened in kFromMapButton mode,
    // "continue" just closes the dialog.
    int level = 0, origin = 0;
    if (mode_ == kFromBoard) {
        level = level_;
        origin = EnterLevelLayer::kFromPause;
    } else if (mode_ == kFromMap) {
        // From the map the level is the one stored as selected, not the one passed to open().
        level = prefsStore()->getIntegerForKey(prefs::kSelectLevel);
        origin = EnterLevelLayer::kFromMap;
    }
    if (origin && below) {
        if (EnterLevelLayer* entry = EnterLevelLayer::open(below, level, origin)) {
            // Hides the entry dialog's whole container, not just the dialog inside it.
            if (eng::Node* box = entry->getParent()) box->setVisible(false);
            entry->EnterFunc();
        }
    }
    close();
}

void PowerLayer::BackFunc() {
    releaseContainer();
    // Called for its effect on the board's clock; it removes nothing itself, so close() has to
    // follow.
    backClick();
    close();
}

// The board's level clock stood still while the dialog was open over it.
bool PowerLayer::backClick() {
    // The board's hook may be unset, so it is tested before the call.
    if (mode_ == kFromBoard && BoardLink::get().OpenTimer) BoardLink::get().OpenTimer();
    return false;
}
