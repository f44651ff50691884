// Reward icon flights.
#include "screens/meta/RewardFlight.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "net/Util.h"

using namespace eng;

namespace reward_flight {

// Turns an IconFlight into a sprite that waits, flies along a Bezier curve and removes itself.
// Points come in world space and are converted to the owner's space on the way. PendingIcons
// counts the flights that started and runs whenLanded when the count drops to 0.
const Vec2 kCoins{238, 1097}, kSilver{449, 1097}, kProps{50, 50};

namespace {
constexpr float kGrowSeconds = 0.3f, kFadeInSeconds = 0.2f;
constexpr int kFlightZ = 20;  // above every widget of the dialog
}  // namespace

std::string propPicture(const char* name) {
    return std::string("publish/ui2015xin/") + name;
}

// Stacks rows of 5, 3 and 1 icons, each centred on the one before: with d = 18, icon 6 sits at
// (20, 18) from the base and icon 8 at (20, 36).
Vec2 pileStart(int i, const Vec2& base, float d) {
    if (i <= 4) return base + Vec2(10.0f * float(i), 0);
    if (i <= 7) return base + Vec2(10.0f * float(i - 4), d);
    return base + Vec2(20, 2 * d);
}

// Icon 8 leaves at once and icon 0 last, after 0.8 s; an i above 8 would give a negative wait.
float pileDelay(int i) {
    return float(8 - i) * 0.1f;
}

Vec2 worldOf(const Node* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                             : node->getPosition();
}

// Takes the straight distance, not the length of the curve: 500 at speed 1000 lasts 0.5 s. The
// speed must not be 0.
float flightSeconds(const IconFlight& f) {
    return (f.target - f.start).length() / f.speed;
}

Sprite* fly(Node* owner, const IconFlight& f, std::function<void()> landed) {
    Sprite* icon = Sprite::create(f.picture);
    if (!owner || !icon) return nullptr;
    const Vec2 start = owner->convertToNodeSpace(f.start);
    const Vec2 target = owner->convertToNodeSpace(f.target);
    const Vec2 base = f.base ? owner->convertToNodeSpace(*f.base) : start;
    // The curve leaves towards the side away from the target and comes in from above or below.
    const float sx = float(Util::getBezierX(base.x, target.x));
    const float sy = float(Util::getBezierY(base.y, target.y));
    BezierConfig curve{target, base + Vec2(sx * f.a, sy * f.b1),
                       target + Vec2(sx * f.a, sy * f.b2)};
    icon->setPosition(start);
    icon->setScale(f.scale);
    owner->addChild(icon, kFlightZ);
    std::vector<FiniteTimeAction*> flight{BezierTo::create(flightSeconds(f), curve)};
    if (f.grow) flight.push_back(ScaleTo::create(kGrowSeconds, *f.grow));
    if (f.fadeIn) {
        icon->setOpacity(0);
        flight.push_back(FadeIn::create(kFadeInSeconds));
    }
    std::vector<FiniteTimeAction*> steps{DelayTime::create(f.delay), Spawn::create(flight)};
    if (f.fadeOut > 0) steps.push_back(FadeOut::create(f.fadeOut));
    if (landed) steps.push_back(CallFunc::create(std::move(landed)));
    steps.push_back(RemoveSelf::create());
    icon->runAction(Sequence::create(steps));
    return icon;
}

}  // namespace reward_flight

void PendingIcons::fly(Node* owner, const IconFlight& flight) {
    if (reward_flight::fly(owner, flight, [this] { landed(); })) ++count_;
}

void PendingIcons::landed() {
    // whenLanded may close the dialog that owns this object, so nothing follows the call.
    if (count_ > 0 && --count_ == 0 && whenLanded) whenLanded();
}
