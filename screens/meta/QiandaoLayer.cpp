// Sign-in dialog.
#include "screens/meta/QiandaoLayer.h"

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/ui/LabelAtlas.h"
#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"
#include "screens/meta/qiandao_run_layer.h"
#include "store/CalendarDay.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

using namespace eng;
using ui::Widget;

namespace {
// Shows a thirty-day sign-in board, pays the reward of the day claimed and gives tips for days
// still to come. The stored count, last claim and window start are what counts: initQiandao reads
// them into window_ and redraws the board from it. A claim runs through doQiandao, which needs the
// network, to getJiangli, which stores the new window and the reward before a flight is shown; the
// flight's arrival calls initQiandao again. Days are numbered from 1 in widget names and rewards,
// but from 0 in tags, tips and daysUntil_.
constexpr int kNetworkFlag = 15;
constexpr float kTipSeconds = 3;
// Day indices whose tip is a picture of its own (days 3, 5, 7, 12, 15, 18, 21, 26, 28).
constexpr int kOwnTips[] = {2, 4, 6, 11, 14, 17, 20, 25, 27};
constexpr int kFlightZ = 10;

TUserDefault* store() {
    return TUserDefault::GetInstance();
}

std::string named(const char* format, int day) {
    char name[48];
    std::snprintf(name, sizeof name, format, day);
    return name;
}

// Grows by 100 a day from 1500: index 0 gives 1500 and index 29 gives 4400. Both rewardOf and the
// common tip use it, so the amount shown and the amount paid stay equal.
int ordinarySilver(int index) {
    return index * 100 + 1500;
}
}  // namespace

const LayoutUse& QiandaoLayer::layoutUse() {
    static const LayoutUse use = [] {
        LayoutUse u{"publish/qiandao_ui.json",
                    {"Button_close", "Button_close2", "Button_lingqu", "AtlasLabel_shegyu_day",
                     "Image_tshi_common", "AtlasLabel_day_common", "AtlasLabel_common", "Image_all",
                     "Image_offline"}};
        for (int d = 1; d <= kDays; ++d)
            for (const char* format : {"Button_%d", "Image_finish_%d", "Image_today_%d"})
                u.names.push_back(named(format, d));
        return u;
    }();
    return use;
}

QiandaoLayer::Reward QiandaoLayer::rewardOf(int day) {
    using R = qiandao_run_layer;
    const std::pair<int, int> bottle{prefs::kPowerBottle5, R::kBottle},
        hammer{prefs::kHammer, R::kHammer}, swap{prefs::kToolSwap, R::kSwap},
        magic{prefs::kMagicbar, R::kMagic}, addStep{prefs::kAddstep, R::kAddStep},
        superMagic{prefs::kSupermagic, R::kSuperMagic}, flush{prefs::kFlush, R::kFlush};
    // Each day with a case of its own is also listed in kOwnTips. A new special day missing there
    // would get the common tip, which shows the ordinary silver.
    switch (day) {
        case 3:
            return {3, 5000, {addStep}};
        case 7:
            return {5, 6000, {magic, addStep}};
        case 15:
            return {8, 7000, {swap, magic, addStep}};
        case 21:
            return {10, 8000, {bottle, swap, magic, addStep}};
        case 28:
            return {15, 10000, {bottle, hammer, swap, magic, addStep, superMagic, flush}};
        default:
            return {0, ordinarySilver(day - 1), {}};
    }
}

// The game clock rather than the server time of the last answer: a game left running past
// midnight must offer the next day's sign-in, and the player cannot set that clock back.
int64_t QiandaoLayer::signInNow() {
    return GlobalSchedule::ServerTime == -1 ? -1 : GlobalSchedule::getCurrentTime();
}

int64_t QiandaoLayer::today() {
    const int64_t now = signInNow();
    return now == -1 ? 0 : calendarDay(now);
}

bool QiandaoLayer::signInDue() {
    return GlobalSchedule::ServerTime != -1 &&
           calendarDay(store()->getIntegerForKey(prefs::kSignInTime)) < today();
}

QiandaoLayer* QiandaoLayer::open(Node* parent) {
    QiandaoLayer* dialog = create();
    if (dialog) dialog->openInContainer(parent, 0.8f, 1.0f, 0.5f, false);
    return dialog;
}

bool QiandaoLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    wire("Button_close", [this] { CloseFunc(); });
    wire("Button_close2", [this] { CloseFunc(); });
    wire("Button_lingqu", [this] { QiandaoFunc(); });
    for (int d = 1; d <= kDays; ++d) {
        if (ui::Button* b = wire(named("Button_%d", d), [this, d] { ShowTishiFunc(d - 1); }))
            b->setTag(d - 1);
    }
    if (Widget* offline = widget("Image_offline")) offline->setVisible(false);
    Widget* tip = widget("Image_tshi_common");
    Widget* first = widget("Button_1");
    // Measured before initQiandao, which may already show a tip and so move the common one away
    // from its layout position.
    if (tip && first) tipOffset_ = tip->getPosition() - first->getPosition();
    initQiandao();
    return true;
}

Widget* QiandaoLayer::dayWidget(const char* format, int day) {
    // Tips and labels of single days are optional: a layout may leave them out.
    return root() ? ui::seekWidgetByName(root(), named(format, day)) : nullptr;
}

void QiandaoLayer::initQiandao() {
    TUserDefault* p = store();
    Window w;
    w.count = p->getIntegerForKey(prefs::kSignInCount);
    w.last = p->getIntegerForKey(prefs::kSignInTime);
    w.first = p->getIntegerForKey(prefs::kSignInCycleStart);
    checkNetwork();
    const int64_t now = today();
    // Counts the window's days left, today included: on the first day it is 30, on the 30th day 1,
    // on the 31st 0, and after that negative.
    const int64_t remaining = calendarDay(w.first) - now + kDays;
    // The window is over, there never was one, or the keys disagree (a count past 30, a first
    // day after today): the next claim starts a window.
    if (remaining < 0 || remaining > kDays || w.count < 0 || w.count > kDays) {
        w = Window();
    } else if (remaining == 0) {
        w.count = 0;
        w.remaining = kDays - 1;
    } else {
        w.remaining = int(remaining);
    }
    window_ = w;
    if (auto* label = dynamic_cast<ui::LabelAtlas*>(widget("AtlasLabel_shegyu_day")))
        label->setStringValue(std::to_string(w.remaining));
    for (int i = 0; i < kDays; ++i) {
        const int d = i + 1;
        if (Widget* finish = widget(named("Image_finish_%d", d))) finish->setVisible(i < w.count);
        if (Widget* mark = widget(named("Image_today_%d", d))) mark->setVisible(false);
        // A finished day holds 0, a later one the number of sign-ins it takes to reach it: with a
        // count of 4, index 4 holds 1 and index 6 holds 3.
        daysUntil_[size_t(i)] = i < w.count ? 0 : i - w.count + 1;
        auto* label = dynamic_cast<ui::LabelAtlas*>(dayWidget("AtlasLabel_day_%d", d));
        if (label && i >= w.count) label->setStringValue(std::to_string(daysUntil_[size_t(i)]));
    }
    hideTips();
    // A last claim from an earlier day leaves today's open. Button_lingqu and Button_close2 swap
    // on this, so just one of them is visible and enabled.
    const bool open = calendarDay(w.last) < now;
    if (Widget* claim = widget("Button_lingqu")) claim->setVisible(open), claim->setEnabled(open);
    if (Widget* done = widget("Button_close2")) done->setVisible(!open), done->setEnabled(!open);
    if (!open) {
        ShowNextQiandaoTishi();
    } else if (w.count < kDays) {
        if (Widget* mark = widget(named("Image_today_%d", w.count + 1))) mark->setVisible(true);
    }
}

// Counts as offline only when the flag is the character '0', and then puts up the no-network layer
// itself; initQiandao calls it for that alone and ignores the result.
bool QiandaoLayer::checkNetwork() {
    DeiceInfo* device = DeiceInfo::GetInstance();
    if (device->appStateFlag(kNetworkFlag) != '0') return true;
    device->addNotNetLayer();
    return false;
}

void QiandaoLayer::QiandaoFunc() {
    if (calendarDay(window_.last) < today()) doQiandao(window_.count + 1);
}

void QiandaoLayer::doQiandao(int day) {
    if (checkNetwork()) getJiangli(day);
}

// Pays the day and records it. The caller has to check that today is still open, as QiandaoFunc
// and ShowTishiFunc do; here only the range of the day is checked.
void QiandaoLayer::getJiangli(int day) {
    if (day < 1 || day > kDays) return;
    // Reads the stored window afresh, so the fields set below change current values and not those
    // from when the dialog opened.
    initQiandao();
    Window& w = window_;
    w.count = day;
    w.last = signInNow();
    // Day 1 starts a new window; a first of 0 means that none is stored.
    if (w.first == 0 || day == 1) w.first = w.last;
    if (Widget* finish = widget(named("Image_finish_%d", day))) finish->setVisible(true);
    if (Widget* mark = widget(named("Image_today_%d", day))) mark->setVisible(false);
    if (Widget* claim = widget("Button_lingqu")) claim->setVisible(false), claim->setEnabled(false);
    if (Widget* done = widget("Button_close2")) done->setVisible(true), done->setEnabled(true);
    TUserDefault* p = store();
    p->setIntegerForKeyT(prefs::kSignInCount, w.count);
    p->setIntegerForKeyT(prefs::kSignInTime, int32_t(w.last));
    p->setIntegerForKeyT(prefs::kSignInCycleStart, int32_t(w.first));
    const Reward reward = rewardOf(day);
    auto* flight = qiandao_run_layer::create();
    if (flight) flight->hasType(qiandao_run_layer::kSilver);
    if (reward.coins > 0) {
        p->setIntegerForKeyT(prefs::kCoins, p->getIntegerForKey(prefs::kCoins) + reward.coins);
        if (flight) flight->hasType(qiandao_run_layer::kCoins);
    }
    for (const auto& [key, kind] : reward.props) {
        p->setIntegerForKeyT(key, p->getIntegerForKey(key) + 1);
        if (flight) flight->hasType(kind);
    }
    p->setIntegerForKey(prefs::kSliver, p->getIntegerForKey(prefs::kSliver) + reward.silver);
    Widget* from = widget(named("Button_%d", day));
    // Without a flight or its start button the claim is still complete; only the animation and the
    // refresh on arrival are left out.
    if (!flight || !from || !from->getParent()) return;
    // The flight belongs to the dialog: closing the dialog ends it (the reward is stored).
    addChild(flight, kFlightZ);
    flight->setArrived([this] { initQiandao(); });
    // The button's position is in its parent's space, while the flight is a child of the dialog,
    // so the point goes through world space.
    const Vec2 at = convertToNodeSpace(from->getParent()->convertToWorldSpace(from->getPosition()));
    flight->startRun(at.x, at.y);
}

// Stopping the actions also drops the pending Hide of a tip. Left running, a Hide from a tip shown
// 2 seconds ago would end the next showing after 1 second.
void QiandaoLayer::hideTips() {
    if (Widget* tip = widget("Image_tshi_common")) tip->stopAllActions(), tip->setVisible(false);
    for (int index : kOwnTips)
        if (Widget* tip = dayWidget("Image_tshi_%d", index + 1))
            tip->stopAllActions(), tip->setVisible(false);
}

// A tap on a finished day does nothing, a tap on the next day claims it if today is open, and
// other taps show the day's tip.
void QiandaoLayer::ShowTishiFunc(int index) {
    if (index < 0 || index >= kDays || index < window_.count) return;
    if (index == window_.count && calendarDay(window_.last) < today()) {
        doQiandao(index + 1);
        return;
    }
    showTip(index);
}

void QiandaoLayer::showTip(int index) {
    hideTips();
    Widget* tip = nullptr;
    if (std::find(std::begin(kOwnTips), std::end(kOwnTips), index) != std::end(kOwnTips)) {
        tip = dayWidget("Image_tshi_%d", index + 1);
    } else if ((tip = widget("Image_tshi_common"))) {
        if (Widget* day = widget(named("Button_%d", index + 1)))
            tip->setPosition(day->getPosition() + tipOffset_);
        if (auto* until = dynamic_cast<ui::LabelAtlas*>(widget("AtlasLabel_day_common")))
            until->setStringValue(std::to_string(daysUntil_[size_t(index)]));
        if (auto* silver = dynamic_cast<ui::LabelAtlas*>(widget("AtlasLabel_common")))
            silver->setStringValue("/" + std::to_string(ordinarySilver(index)));
    }
    if (!tip) return;
    tip->setVisible(true);
    tip->runAction(Sequence::create({DelayTime::create(kTipSeconds), Hide::create()}));
}

void QiandaoLayer::ShowNextQiandaoTishi() {
    if (window_.count < kDays) showTip(window_.count);
}

void QiandaoLayer::onExit() {
    MetaDialog::onExit();
    // The callback is taken out of the member before it runs, so it runs once even if onExit comes
    // again.
    if (onClose_) std::exchange(onClose_, nullptr)();
}
