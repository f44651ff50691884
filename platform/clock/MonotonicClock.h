// Time that never goes back, for measuring how long something took; tests hand in a clock they
// move by hand.
#pragma once

#include <cstdint>

class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    // Whole seconds since some fixed moment; never goes back.
    virtual int64_t now() const = 0;
    // Milliseconds since the same moment.
    virtual int64_t nowMillis() const { return now() * 1000; }

    // The machine's clock: CLOCK_BOOTTIME, which keeps counting while the machine sleeps.
    static MonotonicClock* system();
};
