// Repeat and RepeatForever: rounds of one action on one clock.
#include "engine/actions/Repeat.h"

#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace eng {

// Both classes hand one inner action to a Timeline, which restarts it for each round. Repeat has a
// fixed duration and tells the timeline to finish once that is reached. RepeatForever is driven by
// step() and counts its own elapsed time.
Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAction<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    inner_ = action;
    times_ = times;
    timeline_.setParts({inner_}, times);
    return initWithDuration(static_cast<float>(double(action->getDuration()) * times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    timeline_.start(target);
}

void Repeat::stop() {
    timeline_.stop();
    ActionInterval::stop();
}

void Repeat::advanceTo(double time) {
    // The epsilon lets a time that falls just short through rounding count as the end, so the last
    // round is completed.
    timeline_.advance(*this, time, time + kTimeEpsilon >= duration_);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createAction<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action) return false;
    if (action->getDuration() <= kTimeEpsilon) {
        log("RepeatForever of an action without duration");
        return false;
    }
    inner_ = action;
    timeline_.setParts({RefPtr<FiniteTimeAction>(action)}, Timeline::kForever);
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    timeline_.start(target);
}

void RepeatForever::stop() {
    timeline_.stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    // Summed in double, so that small steps are not lost to rounding as the total grows.
    elapsed_ += dt;
    // Never asks to finish: with an endless count of parts, that would keep advance() looping.
    timeline_.advance(*this, elapsed_, false);
}

}  // namespace eng
