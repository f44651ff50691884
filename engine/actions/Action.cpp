// Action base behaviour: start, timing and completion.
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/base/Scheduler.h"

namespace eng {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void FiniteTimeAction::advanceTo(double time) {
    // A zero duration counts as ended, which also keeps the division below from dividing by zero.
    // With duration 2, time 0.5 updates with 0.25.
    bool end = duration_ <= 0 || time + kTimeEpsilon >= duration_;
    update(end ? 1.0f : static_cast<float>(std::max(time, 0.0) / duration_));
}

bool ActionInterval::initWithDuration(float d) {
    duration_ = std::max(d, 0.0f);
    elapsed_ = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Starting again begins from zero, so one action object can be run repeatedly.
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    advanceTo(elapsed_);
}

bool ActionInterval::isDone() const {
    // The same tolerance as in advanceTo, so an action reports done once its step has updated with
    // 1.
    return elapsed_ + kTimeEpsilon >= duration_;
}

}  // namespace eng
