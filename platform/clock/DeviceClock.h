// The device's wall-clock time, as the preference store stamps and compares days with it; tests
// hand in a clock they move by hand.
#pragma once

#include <cstdint>

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    // Seconds since 1970.
    virtual int64_t now() const = 0;
    // Milliseconds since 1970, for seeds that must differ between starts within a second.
    virtual int64_t nowMillis() const { return now() * 1000; }

    // The device's own clock.
    static DeviceClock* system();
};
