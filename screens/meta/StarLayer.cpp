// Star rewards: the rule, the reward panel and the claim.
#include "screens/meta/StarLayer.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LoadingBar.h"
#include "screens/meta/RewardFlight.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

using namespace eng;

namespace {
// Turns the stars won into prop rewards: init totals the stars through addRows, reads or works out
// the next target, and paints the panel from those two numbers. A claim raises the saved target by
// one step, adds the props to the count stored under the step's key, starts the flight to the bag
// and repaints. total_ and target_ are the shared state, and steps_ must be filled before the
// first repaint, which takes a picture from it.
constexpr int kFirstTarget = 50, kTargetStep = 100;
constexpr int kPropsPerStep = 2;
constexpr char kDimmedClaim[] = "publish/star_ui/star_ui_btn_lingqu2.png";

TUserDefault* store() {
    return TUserDefault::GetInstance();
}

// An int prints as at most 11 characters, so two of them with the slash and the terminator need 24
// bytes and fit the buffer.
std::string fraction(int a, int b) {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", a, b);
    return text;
}
}  // namespace

const LayoutUse& StarLayer::layoutUse() {
    static const LayoutUse use{"publish/star_ui.json",
                               {"Image_tool", "AtlasLabel_total_star", "AtlasLabel_shengyu_star",
                                "Image_star_enough", "Image_star_noenough", "ProgressBar_star",
                                "Button_lingqu", "Button_close", "ScrollView_8"}};
    return use;
}

StarLayer* StarLayer::open(Node* parent, std::function<void(int)> jump) {
    StarLayer* dialog = create();
    if (!dialog) return nullptr;
    dialog->setJump(std::move(jump));
    dialog->openInContainer(parent, 0.8f, 1.0f, 0.5f, false);
    dialog->initStar();
    return dialog;
}

// Targets lie at 50 + 100n and the result is strictly above `stars`: 49 gives 50, 50 gives 150,
// and 149 gives 50 + (99 / 100 + 1) * 100 = 150.
int StarLayer::firstTargetAbove(int stars) {
    if (stars < kFirstTarget) return kFirstTarget;
    return kFirstTarget + ((stars - kFirstTarget) / kTargetStep + 1) * kTargetStep;
}

void StarLayer::initRule() {
    const Step rule[kSteps] = {
        {50, prefs::kAddstep, "jia52.png"},      {150, prefs::kFlush, "shuaxin2.png"},
        {250, prefs::kHammer, "cuizi2.png"},     {350, prefs::kToolSwap, "swap2.png"},
        {450, prefs::kMagicbar, "mobang2.png"},  {550, prefs::kSupermagic, "wucai2.png"},
        {650, prefs::kAddstep, "jia52.png"},     {750, prefs::kMagicbar, "mobang2.png"},
        {850, prefs::kSupermagic, "wucai2.png"}, {950, prefs::kAddstep, "jia52.png"},
        {1050, prefs::kMagicbar, "mobang2.png"}, {1150, prefs::kSupermagic, "wucai2.png"}};
    std::copy(std::begin(rule), std::end(rule), std::begin(steps_));
}

bool StarLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    initRule();
    // Must run before the target is chosen, because it sets total_.
    addRows();
    target_ = store()->getIntegerForKey(prefs::kStarRewardTarget);
    // Zero means that no target is saved yet. The player then starts above the present total: with
    // 320 stars the first claim waits for 350, and the lower steps are not paid.
    if (target_ == 0) {
        target_ = firstTargetAbove(total_);
        store()->setIntegerForKeyT(prefs::kStarRewardTarget, target_);
    }
    initStar();
    wire(
        "Button_lingqu", [this] { getRewardFunc(); }, false);
    wire(
        "Button_close", [this] { close(); }, false);
    scheduleOnce([this](float dt) { jumpList(dt); }, 0, "jumpList");
    return true;
}

// Falls back to step 0 when no step has this target, so a caller that pays must compare the step's
// stars with target_ itself.
int StarLayer::currentStep() const {
    for (int k = 0; k < kSteps; ++k)
        if (steps_[k].stars == target_) return k;
    return 0;
}

// Repaints from total_ and target_ and changes neither, so it can be called again at any time.
void StarLayer::initStar() {
    if (auto* tool = dynamic_cast<ui::ImageView*>(widget("Image_tool")))
        tool->loadTexture(reward_flight::propPicture(steps_[currentStep()].picture));
    const bool short_ = total_ < target_;
    if (ui::Button* claim = button("Button_lingqu")) {
        claim->setEnabled(!short_);
        // The bright picture never has to come back: total_ stays as addRows left it and target_
        // only grows, so the panel can only go from enough to short.
        if (short_) claim->loadTextures(kDimmedClaim, kDimmedClaim, kDimmedClaim);
    }
    if (ui::Widget* enough = widget("Image_star_enough")) enough->setVisible(!short_);
    if (ui::Widget* notEnough = widget("Image_star_noenough")) notEnough->setVisible(short_);
    if (auto* left = dynamic_cast<ui::LabelAtlas*>(widget("AtlasLabel_shengyu_star"))) {
        left->setVisible(short_);
        left->setStringValue(std::to_string(target_ - total_));
    }
    if (auto* total = dynamic_cast<ui::LabelAtlas*>(widget("AtlasLabel_total_star")))
        total->setStringValue(fraction(total_, target_));
    if (auto* bar = dynamic_cast<ui::LoadingBar*>(widget("ProgressBar_star")))
        bar->setPercent(target_ > 0 ? float(total_ * 100 / target_) : 0);
}

void StarLayer::getRewardFunc() {
    if (total_ < target_) return;
    // The step is looked up before target_ moves on; afterwards the lookup would find the next
    // step and pay its prop. One claim pays one step: 260 stars at target 150 leave the button
    // enabled for 250.
    const int k = currentStep();
    const bool paying = steps_[k].stars == target_;
    target_ += kTargetStep;
    store()->setIntegerForKeyT(prefs::kStarRewardTarget, target_);
    if (paying) {
        const int key = steps_[k].key;
        store()->setIntegerForKey(key, store()->getIntegerForKey(key) + kPropsPerStep);
        runToolEff(k);
    }
    if (ui::Widget* tool = widget("Image_tool")) tool->setVisible(false);
    initStar();
}

// Takes the paid step as an argument because target_ has already moved on. The two flights start
// 0.1 s and 0.2 s after the claim, and their callback shows Image_tool again, which getRewardFunc
// hides meanwhile.
void StarLayer::runToolEff(int k) {
    ui::Widget* tool = widget("Image_tool");
    if (!tool || k < 0 || k >= kSteps) return;
    for (int i = 0; i < kPropsPerStep; ++i) {
        IconFlight f;
        f.picture = reward_flight::propPicture(steps_[k].picture);
        f.start = reward_flight::worldOf(tool);
        f.target = reward_flight::kProps;
        f.a = 20, f.b1 = 200, f.b2 = 400;
        f.delay = 0.1f * float(i + 1);
        f.fadeOut = 0.1f;
        reward_flight::fly(this, f, [this] {
            if (ui::Widget* t = widget("Image_tool")) t->setVisible(true);
        });
    }
    Sprite* bag = Sprite::create("publish/UI1204/level_bag_btn.png");
    if (!bag) return;
    bag->setPosition(convertToNodeSpace(Vec2(0, 0)));
    bag->setScale(0.2f);
    bag->setOpacity(0);
    addChild(bag, 20);
    // Runs for 2.5 s in all: 0.5 waiting, 0.5 for the longest of the parallel actions, 1.0 at rest
    // and 0.5 fading, then the bag removes itself.
    bag->runAction(Sequence::create(
        {DelayTime::create(0.5f),
         Spawn::create({FadeIn::create(0.3f),
                        EaseExponentialOut::create(ScaleTo::create(0.5f, 0.7f)),
                        MoveTo::create(0.2f, convertToNodeSpace(reward_flight::kProps))}),
         DelayTime::create(1.0f), FadeOut::create(0.5f), RemoveSelf::create()}));
}
