// Sign-in reward flight.
#include "screens/meta/qiandao_run_layer.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"

using namespace eng;

namespace {
// Flies the icons of a reward to fixed points on the screen. The caller first makes kinds visible
// through hasType, then calls startRun, which gives every visible icon a delayed curved flight and
// counts it in flying_. Each flight ends in land, and the last one runs the arrived callback and
// queues the removal of the layer.
struct Icon {
    const char* name;
    int kind;
};
// In flight order: silver first, the coins, then the props.
constexpr Icon kIcons[] = {
    {"Image_2", qiandao_run_layer::kSilver},      {"Image_3", qiandao_run_layer::kSilver},
    {"Image_4", qiandao_run_layer::kSilver},      {"Image_5", qiandao_run_layer::kSilver},
    {"Image_6", qiandao_run_layer::kSilver},      {"Image_7", qiandao_run_layer::kSilver},
    {"Image_8", qiandao_run_layer::kCoins},       {"Image_16", qiandao_run_layer::kBottle},
    {"Image_9", qiandao_run_layer::kHammer},      {"Image_14", qiandao_run_layer::kSwap},
    {"Image_10", qiandao_run_layer::kMagic},      {"Image_11", qiandao_run_layer::kAddStep},
    {"Image_13", qiandao_run_layer::kSuperMagic}, {"Image_15", qiandao_run_layer::kFlush},
};
// Where the icons land on the screen: props at the menu, coins and silver at their counters.
const Vec2 kPropTarget{50, 50}, kCoinTarget{238, 1097}, kSilverTarget{449, 1097};
// Units per second: a coin 500 units from its target flies for 0.5 seconds.
constexpr float kPropSpeed = 800, kMoneySpeed = 1000;
constexpr float kPropScaleFrom = 0.3f, kPropScaleTo = 0.6f, kPropGrowSeconds = 0.5f;
}  // namespace

const LayoutUse& qiandao_run_layer::layoutUse() {
    static const LayoutUse use = [] {
        LayoutUse u{"publish/qiandao_run_ui.json", {}};
        // Taken from kIcons, so a new icon needs only its entry in that table.
        for (const Icon& icon : kIcons) u.names.push_back(icon.name);
        return u;
    }();
    return use;
}

bool qiandao_run_layer::init() {
    return initWithLayout(layoutUse());
}

// Several icons may share a kind: kSilver shows six at once. It must run before startRun, which
// flies only what is visible by then.
void qiandao_run_layer::hasType(int kind) {
    for (const Icon& icon : kIcons)
        if (icon.kind == kind)
            if (ui::Widget* w = widget(icon.name)) w->setVisible(true);
}

void qiandao_run_layer::startRun(float x, float y) {
    // Has to come first, because the targets are converted into the icons' parent space, which
    // moves with the layer.
    setPosition(x, y);
    float delay = 0;
    for (const Icon& icon : kIcons) {
        ui::Widget* w = widget(icon.name);
        // A skipped icon adds no delay, so the shown ones follow each other without gaps.
        if (!w || !w->isVisible() || !w->getParent()) continue;
        const bool prop = icon.kind != kSilver && icon.kind != kCoins;
        const Vec2 world = prop ? kPropTarget : icon.kind == kCoins ? kCoinTarget : kSilverTarget;
        const Vec2 from = w->getPosition(), to = w->getParent()->convertToNodeSpace(world);
        const Vec2 d = to - from;
        const float duration = d.length() / (prop ? kPropSpeed : kMoneySpeed);
        // A curve that swings out sideways before it turns to its target.
        BezierConfig curve{to, from + Vec2(d.x * 0.2f - 120, d.y * 0.2f + 80),
                           from + Vec2(d.x * 0.7f, d.y * 0.7f + 60)};
        std::vector<FiniteTimeAction*> flight{BezierTo::create(duration, curve)};
        if (prop) {
            w->setScale(kPropScaleFrom);
            // Runs alongside the curve. A prop less than 400 units away arrives before its 0.5
            // seconds of growth end, and the later of the two decides when it lands.
            flight.push_back(ScaleTo::create(kPropGrowSeconds, kPropScaleTo));
        }
        ++flying_;
        w->runAction(Sequence::create({DelayTime::create(delay), Spawn::create(flight),
                                       Hide::create(), CallFunc::create([this] { land(); })}));
        // The next icon starts after a quarter of this flight: 0.2 seconds later for a flight of
        // 0.8.
        delay += duration / 4;
    }
    // With nothing to fly, the callback and the removal still happen.
    if (flying_ == 0) land();
}

void qiandao_run_layer::land() {
    // With three icons, the first two landings return here and the third goes on. A count of 0,
    // the case of no icons, passes straight through.
    if (flying_ > 0 && --flying_ > 0) return;
    if (arrived_) arrived_();
    // Not from inside the last icon's own action: the layer goes after this dispatch.
    RefPtr<Node> keep(this);
    // The captured reference keeps the layer alive until the queued call has run.
    Director::getInstance()->getScheduler()->performFunctionInGameThread(
        [keep] { keep->removeFromParent(); });
}
