// Sequence: parts in order on one clock.
#include "engine/actions/Sequence.h"

#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace eng {

// The parts go into a Timeline for a single round, and their summed duration becomes that of the
// sequence. Time reaches them through advanceTo, which leaves it to the timeline to complete, stop
// and start them.
Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAction<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<RefPtr<FiniteTimeAction>> parts;
    for (FiniteTimeAction* a : actions) {
        if (!a) {
            log("Sequence with a missing part");
            return false;
        }
        parts.emplace_back(a);
    }
    timeline_.setParts(std::move(parts), 1);
    return initWithDuration(static_cast<float>(timeline_.roundDuration()));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    timeline_.start(target);
}

void Sequence::stop() {
    timeline_.stop();
    ActionInterval::stop();
}

void Sequence::advanceTo(double time) {
    // Within the epsilon of the end all remaining parts are completed, so rounding in the summed
    // durations cannot leave the last one unfinished.
    timeline_.advance(*this, time, time + kTimeEpsilon >= duration_);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> parts;
    auto& own = timeline_.getParts();
    for (auto it = own.rbegin(); it != own.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        // One part without a reverse makes the whole irreversible; returning here keeps create()
        // from logging a missing part.
        if (!r) return nullptr;
        parts.push_back(r);
    }
    return create(parts);
}

}  // namespace eng
