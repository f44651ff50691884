// Frame clock: a fixed-step accumulator on the real clock.
#include "engine/platform/sdl/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Counts the steps due by comparing `now` with the deadline of the next one.
int FrameClock::stepsDue(double now) {
    if (!started_) {
        started_ = true;
        next_ = now + interval_;
        return 1;
    }
    if (now < next_) return 0;
    int due = static_cast<int>(std::floor((now - next_) / interval_)) + 1;
    if (due > kMaxCatchUp) {
        next_ = now + interval_;
        return kMaxCatchUp;
    }
    // Advances from the old deadline, not from `now`, which keeps the remainder: interval 0.1,
    // deadline 1.0 and now 1.25 give 3 steps and deadline 1.3.
    next_ += due * interval_;
    return due;
}

double FrameClock::untilNext(double now) const {
    return started_ ? std::max(0.0, next_ - now) : 0.0;
}

}  // namespace eng
