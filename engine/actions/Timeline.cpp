// Timeline: parts in order with exact carry of overshooting time.
#include "engine/actions/Timeline.h"

#include <algorithm>

#include "engine/base/Scheduler.h"

namespace eng {

// Time since the start is turned into time within the current part, and each completed part moves
// partStart_ on by its duration. start() resets this position and must come before advance().
void Timeline::setParts(std::vector<RefPtr<FiniteTimeAction>> parts, size_t rounds) {
    parts_ = std::move(parts);
    rounds_ = rounds;
}

double Timeline::roundDuration() const {
    double sum = 0;
    for (auto& p : parts_) sum += p->getDuration();
    return sum;
}

void Timeline::start(Node* target) {
    index_ = part_ = 0;
    partStart_ = 0;
    if (total() > 0) current()->startWithTarget(target);
}

void Timeline::advance(const Action& owner, double time, bool finish) {
    while (index_ < total()) {
        FiniteTimeAction* part = current();
        double duration = part->getDuration();
        double local = time - partStart_;
        if (!finish && local + kTimeEpsilon < duration) {
            // An easing can move time back to before the current part began; the part is then held
            // at 0.
            part->advanceTo(std::max(local, 0.0));
            return;
        }
        part->advanceTo(duration);
        if (!owner.getTarget()) return;
        part->stop();
        // With parts of 1 s and 2 s, advancing to 1.5 ends the first and gives the second 0.5.
        partStart_ += duration;
        part_ = part_ + 1 == parts_.size() ? 0 : part_ + 1;
        if (++index_ < total()) current()->startWithTarget(owner.getTarget());
    }
}

void Timeline::stop() {
    if (index_ < total()) current()->stop();
}

}  // namespace eng
