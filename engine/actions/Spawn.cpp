// Spawn: parts side by side, each completing at its own duration.
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace eng {

// All parts start together and are given the same time, but each is ended and stopped at its own
// duration. running_ holds a flag per part, so that a finished one is neither advanced nor stopped
// again.
Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAction<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) {
            log("Spawn with a missing part");
            return false;
        }
        parts_.emplace_back(a);
        longest = std::max(longest, a->getDuration());
    }
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    running_.assign(parts_.size(), true);
    for (auto& p : parts_) p->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (running_[i]) parts_[i]->stop();
    }
    running_.assign(parts_.size(), false);
    ActionInterval::stop();
}

void Spawn::advanceTo(double time) {
    bool end = time + kTimeEpsilon >= duration_;
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (!running_[i]) continue;
        FiniteTimeAction* part = parts_[i].get();
        // At the spawn's end every part still running is finished, whatever its own comparison
        // says.
        bool partEnd = end || time + kTimeEpsilon >= part->getDuration();
        // A part that is due gets its exact duration, not the overshooting time: a 1 s part at 1.2
        // s is advanced to 1.
        part->advanceTo(partEnd ? part->getDuration() : time);
        // By then stop() has stopped the running parts and cleared their flags, so going on would
        // stop this one twice.
        if (!target_) return;  // a callback stopped the spawn
        if (partEnd) {
            running_[i] = false;
            part->stop();
        }
    }
}

Spawn* Spawn::reverse() const {
    // Played backwards, the shorter parts end together with the longest instead of starting
    // with it, so they wait for the difference first.
    std::vector<FiniteTimeAction*> parts;
    for (auto& p : parts_) {
        FiniteTimeAction* r = p->reverse();
        if (!r) return nullptr;
        float wait = duration_ - p->getDuration();
        // With parts of 3 s and 1 s, the reversed 1 s part waits 2 s first, while the longest is
        // used without a delay.
        parts.push_back(wait > 0 ? Sequence::create({DelayTime::create(wait), r}) : r);
    }
    return create(parts);
}

}  // namespace eng
