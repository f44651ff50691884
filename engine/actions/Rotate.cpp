// RotateTo and RotateBy.
#include "engine/actions/Rotate.h"

#include <cmath>

#include "engine/actions/Lerp.h"
#include "engine/nodes/Node.h"

namespace eng {

// RotateTo works out a signed difference to its angle at the start and blends over it. RotateBy
// adds its delta to the start rotation without reducing it, so whole turns are kept.
RotateTo* RotateTo::create(float duration, float angle) {
    return createAction<RotateTo>(duration, angle);
}

bool RotateTo::init(float duration, float angle) {
    angle_ = angle;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // fmod keeps the sign: -450 becomes -90.
    start_ = std::fmod(target->getRotation(), 360.0f);
    diff_ = angle_ - start_;
    if (diff_ > 180) diff_ -= 360;
    // From 350 to 10 the difference is -340, which becomes 20, so the target turns on to 370
    // instead of going back.
    if (diff_ < -180) diff_ += 360;
}

void RotateTo::update(float t) {
    target_->setRotation(lerp(start_, start_ + diff_, t));
}

RotateBy* RotateBy::create(float duration, float delta) {
    return createAction<RotateBy>(duration, delta);
}

bool RotateBy::init(float duration, float delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    target_->setRotation(start_ + delta_ * t);
}

}  // namespace eng
