// ActionEase and the named easings.
#include "engine/actions/ActionEase.h"

namespace eng {
namespace {
using namespace easing;

// Adapters of the parameterless curves to the Curve shape.
template <float (*F)(float)>
float plain(float t, float) {
    // The Curve shape passes a parameter to every curve; here it is dropped, so a param of 0 is
    // harmless for the curves wrapped this way.
    return F(t);
}

// Goes through createAction, so a null action makes init() fail and the caller's create() returns
// null.
template <class E>
E* make(ActionInterval* action, ActionEase::Curve curve, ActionEase::Curve mirror,
        float param = 0) {
    return createAction<E>(action, curve, mirror, param);
}
}  // namespace

bool ActionEase::init(ActionInterval* inner, Curve curve, Curve mirror, float param) {
    if (!inner) return false;
    inner_ = inner;
    curve_ = curve;
    mirror_ = mirror;
    param_ = param;
    // The duration is copied once, so changing the inner action's duration later does not change
    // how long the ease runs.
    return initWithDuration(inner->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The ease never steps the inner action; it starts it so that it has a target and start state
    // when update() drives it directly.
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // The inner action needs its own stop() to undo what it did to the target, as Blink does when
    // it restores visibility.
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The curve may leave the range 0 to 1, and the inner action gets that value as it is: backOut
    // at t = 0.5 gives about 1.088, past the inner action's end.
    inner_->update(curve_(t, param_));
}

// Playing a curve c backwards means 1 - c(1 - t), which is what the mirror stands for. The two
// curves swap places, so reversing twice gives the first curve again. The result is a plain
// ActionEase, not the named subclass, and it is null when the inner action has no reverse, as with
// BezierTo.
ActionInterval* ActionEase::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? make<ActionEase>(r, mirror_, curve_, param_) : nullptr;
}

EaseSineIn* EaseSineIn::create(ActionInterval* a) {
    return make<EaseSineIn>(a, plain<sineIn>, plain<sineOut>);
}
EaseSineOut* EaseSineOut::create(ActionInterval* a) {
    return make<EaseSineOut>(a, plain<sineOut>, plain<sineIn>);
}
EaseSineInOut* EaseSineInOut::create(ActionInterval* a) {
    // An in-out curve is symmetric around its midpoint, so 1 - c(1 - t) equals c(t) and it serves
    // as its own mirror.
    return make<EaseSineInOut>(a, plain<sineInOut>, plain<sineInOut>);
}
EaseExponentialIn* EaseExponentialIn::create(ActionInterval* a) {
    return make<EaseExponentialIn>(a, plain<exponentialIn>, plain<exponentialOut>);
}
EaseExponentialOut* EaseExponentialOut::create(ActionInterval* a) {
    return make<EaseExponentialOut>(a, plain<exponentialOut>, plain<exponentialIn>);
}
EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* a) {
    return make<EaseExponentialInOut>(a, plain<exponentialInOut>, plain<exponentialInOut>);
}
EaseBackIn* EaseBackIn::create(ActionInterval* a) {
    return make<EaseBackIn>(a, plain<backIn>, plain<backOut>);
}
EaseBackOut* EaseBackOut::create(ActionInterval* a) {
    return make<EaseBackOut>(a, plain<backOut>, plain<backIn>);
}
EaseBackInOut* EaseBackInOut::create(ActionInterval* a) {
    return make<EaseBackInOut>(a, plain<backInOut>, plain<backInOut>);
}
EaseBounceIn* EaseBounceIn::create(ActionInterval* a) {
    return make<EaseBounceIn>(a, plain<bounceIn>, plain<bounceOut>);
}
EaseBounceOut* EaseBounceOut::create(ActionInterval* a) {
    return make<EaseBounceOut>(a, plain<bounceOut>, plain<bounceIn>);
}
EaseBounceInOut* EaseBounceInOut::create(ActionInterval* a) {
    return make<EaseBounceInOut>(a, plain<bounceInOut>, plain<bounceInOut>);
}

// Elastic and power curves are mirrored by their counterpart of the same parameter; the power
// curves' mirror is approximate (t^(1/rate) for t^rate), as in the classic engines.
EaseElasticIn* EaseElasticIn::create(ActionInterval* a, float period) {
    return make<EaseElasticIn>(a, elasticIn, elasticOut, period);
}
EaseElasticOut* EaseElasticOut::create(ActionInterval* a, float period) {
    return make<EaseElasticOut>(a, elasticOut, elasticIn, period);
}
EaseElasticInOut* EaseElasticInOut::create(ActionInterval* a, float period) {
    return make<EaseElasticInOut>(a, elasticInOut, elasticInOut, period);
}
EaseIn* EaseIn::create(ActionInterval* a, float rate) {
    // With rate 2, t = 0.5 gives 0.25; the reversed ease uses rateOut and gives about 0.707 there,
    // where an exact mirror would give 0.75.
    return make<EaseIn>(a, rateIn, rateOut, rate);
}
EaseOut* EaseOut::create(ActionInterval* a, float rate) {
    return make<EaseOut>(a, rateOut, rateIn, rate);
}
EaseInOut* EaseInOut::create(ActionInterval* a, float rate) {
    // Unlike the two above, this mirror is exact, because both halves use the same power.
    return make<EaseInOut>(a, rateInOut, rateInOut, rate);
}

}  // namespace eng
