// The ranking panel's life: creation, showing with its slide-in, the two views' moves and
// clipping switches, hiding.
#include "social/RankLayer.h"

#include "engine/actions/Actions.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "net/HttpUtil.h"
#include "net/NetHooks.h"
#include "platform/DeiceInfo.h"
#include "screens/level/RankPanel.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
constexpr float kX = 320;
constexpr float kSmallStart = -100, kBigStart = -223;  // where the layout is first placed
constexpr float kSmallHidden = -157, kBigHidden = -223, kBigShown = 223;
constexpr float kLowRest = 45, kHighRest = 135;
constexpr float kSlideIn = 0.8f, kMove = 0.6f, kWait = 0.5f;
// The application-state character that, at '0', keeps a result's panel as low as the map's.
constexpr int kLowPanelFlag = 11;
constexpr int kFromMap = 1, kFromWin = 3, kFromLoss = 8;

// Both views move through this, so x stays at the middle value and only the height changes.
eng::FiniteTimeAction* slide(float seconds, float y) {
    return eng::EaseSineOut::create(eng::MoveTo::create(seconds, eng::Vec2(kX, y)));
}
}  // namespace

RankLayer* RankLayer::instance_ = nullptr;

const std::vector<std::string>& RankLayer::widgetNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {"Button_zhedie",     "Button_zhankai",  "Image_small",
                                      "Image_big",         "AtlasLabel_num4", "Image_pm",
                                      "AtlasLabel_pm",     "Image_npm",       "image_getranking",
                                      "image_no_internet", "ScrollView_rank"};
        // Six stems with the numbers 1 to 4 give 24 names on top of the 11 above. `hidePlaces`
        // walks this list, so a name added here is also hidden at each showing unless it is
        // excepted there.
        for (const char* stem :
             {"Image_no", "Image_", "Image_id", "AtlasLabel_score", "Label_id", "Image_me"}) {
            for (int k = 1; k <= 4; ++k) n.push_back(stem + std::to_string(k));
        }
        return n;
    }();
    return names;
}

const std::vector<std::string>& RankLayer::rowWidgetNames() {
    static const std::vector<std::string> names = {
        "AtlasLabel_score", "AtlasLabel_rank", "Image_yuan", "Image_no1",
        "Image_no2",        "Image_no3",       "Image_tx",   "Label_id"};
    return names;
}

RankLayer* RankLayer::GetInstance() {
    if (!instance_) {
        instance_ = eng::createNode<RankLayer>();
        // The panel holds a reference of its own, so taking it off a dialog does not destroy it
        // and the next dialog gets the same node. If creation failed, the next call tries again.
        if (instance_) instance_->retain();
    }
    return instance_;
}

void RankLayer::destroyInstance() {
    if (!instance_) return;
    // Detached first, while the own reference still keeps the node alive, and released after that.
    // A later `GetInstance` builds a new panel.
    instance_->removeFromParent();
    instance_->release();
    instance_ = nullptr;
}

void RankLayer::install() {
    RankPanel& panel = RankPanel::get();
    panel.show = [](eng::Node* dialog, int level, int type) {
        RankLayer* rank = GetInstance();
        // A panel that is already on show stays with its dialog, and the second request is
        // dropped.
        if (!rank || rank->isShowing()) return;
        rank->showLayer(level, type);
        // A panel still held by a dialog that left without hiding it moves over.
        if (rank->getParent()) rank->removeFromParent();
        if (dialog) dialog->addChild(rank);
    };
    panel.hide = [] {
        // Tests the pointer instead of calling `GetInstance`, so hiding, or a result that comes in
        // below, does not create a panel.
        if (instance_) instance_->hideLayer();
    };
    NetResults::rankSetPara = [](int n) {
        if (instance_) instance_->SetPara(n);
    };
}

void RankLayer::uninstall() {
    // A default-made `RankPanel` replaces the stored callbacks, so the level dialogs no longer
    // reach this class through it.
    RankPanel::get() = RankPanel();
    NetResults::rankSetPara = nullptr;
}

// Runs once per instance: button handlers, the scroll area and the picture timer are set here.
// Whatever depends on the level or the dialog is reset by `showLayer`.
bool RankLayer::init() {
    if (!initWithLayout(kLayoutFile)) return false;
    onTouchEnd("Button_zhedie", [this] { rankSmallFunc(); });
    onTouchEnd("Button_zhankai", [this] { rankBigFunc(); });
    for (const char* name : {"Image_small", "Image_big"}) show(name, true);
    if (auto* small = find("Image_small")) small->setPosition(kX, kSmallStart);
    if (auto* big = find("Image_big")) big->setPosition(kX, kBigStart);
    if (eng::ui::ScrollView* view = list()) {
        view->setInnerContainerSize({640, 1890});
        view->setClippingType(eng::ui::ClippingType::SCISSOR);
    }
    schedule([this](float dt) { loadImg(dt); }, 1.0f, "loadImg");
    return true;
}

void RankLayer::showLayer(int level, int type) {
    if (state_.showing) return;
    // Replacing the whole state drops what the last showing left behind. The fields below must
    // therefore be set after it, and before `initMove`, which reads the rest height.
    state_ = Showing();
    state_.viewMode = kSmall;
    state_.level = level;
    state_.type = type;
    // Read at every showing: the player may have registered since the panel was made.
    state_.ownId = TUserDefault::GetInstance()->getIntegerForKey(prefs::account::kUserId);
    // From the map the panel rests at 45. After a win or loss it rests at 135, unless the flag
    // character is '0', which gives 45 again.
    bool low = type == kFromMap || DeiceInfo::GetInstance()->appStateFlag(kLowPanelFlag) == '0';
    state_.restHeight = low ? kLowRest : kHighRest;
    state_.showing = true;
    list_.clear();
    clearHeads();
    initMove();
    // After a level its result is already merged into the cached list: no fresh request.
    HttpUtil::sharedHttpUtil()->RankWillUpdate(level, type == kFromWin || type == kFromLoss);
}

void RankLayer::initMove() {
    eng::ui::Widget* small = find("Image_small");
    eng::ui::Widget* big = find("Image_big");
    if (big) {
        // A slide left from the last showing would keep moving the view, so it is stopped before
        // the position is set. The small view then rises from -157 to its rest height in 0.8
        // seconds.
        big->stopAllActions();
        big->setPosition(kX, kBigHidden);
    }
    if (small) {
        small->stopAllActions();
        small->setPosition(kX, kSmallHidden);
        small->runAction(slide(kSlideIn, state_.restHeight));
    }
    InitControl();
}

void RankLayer::InitControl() {
    for (const char* name : {"Image_small", "Image_big"}) show(name, true);
    hidePlaces();
    // Old rows are hidden and not removed, so they stay in `rows_`.
    for (eng::ui::Widget* row : rows_) row->setVisible(false);
    show("image_getranking", true);
    // Hiding the panel stopped its actions; the sign turns again at every showing.
    if (auto* sign = find("image_getranking")) {
        sign->stopAllActions();
        sign->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, 360)));
    }
}

// Every place, mark and notice; a list handed over a second time starts from nothing shown.
void RankLayer::hidePlaces() {
    for (const std::string& name : widgetNames()) {
        // Both views, the buttons, the scroll view, one label and the waiting sign are left as
        // they are. The buttons are matched by prefix, since `rfind` with position 0 only finds a
        // match at the start.
        bool kept = name == "Image_small" || name == "Image_big" || name.rfind("Button_", 0) == 0 ||
                    name == "ScrollView_rank" || name == "AtlasLabel_pm" ||
                    name == "image_getranking";
        if (!kept) show(name, false);
    }
}

void RankLayer::rankBigFunc() {
    loadBigRank();
    clearHeads();
    if (auto* big = find("Image_big")) {
        // This also cancels the callback `rankSmallFunc` queued. Without it, reopening the big
        // view during its way down would be followed by a switch back to scissor clipping.
        big->stopAllActions();
        // The big view waits 0.5 seconds while the small one goes down in 0.6, so the two moves
        // overlap by only a tenth of a second.
        big->runAction(
            eng::Sequence::create({eng::DelayTime::create(kWait), slide(kMove, kBigShown)}));
    }
    if (auto* small = find("Image_small")) {
        small->stopAllActions();
        small->runAction(slide(kMove, kSmallHidden));
    }
    if (eng::ui::ScrollView* view = list()) view->setClippingType(eng::ui::ClippingType::STENCIL);
    InitBigRank();
}

void RankLayer::rankSmallFunc() {
    clearHeads();
    state_.viewMode = kSmall;
    if (auto* small = find("Image_small")) {
        small->stopAllActions();
        // The reverse of opening: the small view waits for the big one to sink, then returns to
        // the height chosen at showing.
        small->runAction(eng::Sequence::create(
            {eng::DelayTime::create(kWait), slide(kMove, state_.restHeight)}));
    }
    if (auto* big = find("Image_big")) {
        big->stopAllActions();
        // The clipping goes back to scissor only when the slide has ended, so it does not change
        // while the list is still moving.
        big->runAction(
            eng::Sequence::create({slide(kMove, kBigHidden),
                                   eng::CallFunc::create([this] { callBackSetScrollView(); })}));
    }
}

void RankLayer::callBackSetScrollView() {
    if (eng::ui::ScrollView* view = list()) view->setClippingType(eng::ui::ClippingType::SCISSOR);
}

void RankLayer::hideLayer() {
    if (!state_.showing) return;
    // Cleared before the removal, so a second call returns at once. `onExit` sets the same two
    // values when the panel leaves a running dialog, and the node lives on through its own
    // reference.
    state_.showing = false;
    state_.viewMode = kInactive;
    removeFromParent();
}

// A dialog removed with its container takes the panel off the stage without hiding it; the
// next dialog must still be able to show it.
void RankLayer::onExit() {
    state_.showing = false;
    state_.viewMode = kInactive;
    LevelDialog::onExit();
}

eng::ui::ScrollView* RankLayer::list() const {
    eng::ui::Widget* root = getRoot();
    // Null when there is no layout or it lacks the scroll view, so callers test the result.
    return root ? eng::ui::seekWidgetByName<eng::ui::ScrollView>(root, "ScrollView_rank") : nullptr;
}

eng::ui::Widget* RankLayer::getRow(int k) const {
    // An index below 0 or past the last row gives null. The size is cast to int so that a negative
    // `k` is compared as a signed number.
    return k >= 0 && k < int(rows_.size()) ? rows_[k] : nullptr;
}

eng::ui::Widget* RankLayer::rowWidget(int k, const std::string& name) const {
    eng::ui::Widget* row = getRow(k);
    // The search starts at the row, because names repeat from row to row and some, such as
    // "Image_no1", also occur in the panel itself.
    return row ? eng::ui::seekWidgetByName(row, name) : nullptr;
}
