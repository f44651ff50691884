// Turns the real time of a window into whole steps of the animation interval, so that the
// scheduler always advances by the same amount whatever the display's refresh rate.
#pragma once

namespace eng {

class FrameClock {
public:
    // After a stall (a dragged window, a breakpoint) at most this many steps catch up; the
    // rest of the lost time is dropped rather than played at high speed.
    static constexpr int kMaxCatchUp = 4;

    explicit FrameClock(double interval) : interval_(interval) {}
    // Steps due at real time `now` (seconds, any origin); the first call starts the clock and
    // gives one step.
    int stepsDue(double now);
    // Seconds from `now` until the next step is due (0 when one is due already).
    double untilNext(double now) const;

private:
    double interval_, next_ = 0;
    bool started_ = false;
};

}  // namespace eng
