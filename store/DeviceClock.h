// The device time the preference store stamps and compares days with; tests set it by hand.
#pragma once

#include <cstdint>

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    // Seconds since 1970.
    virtual int64_t now() const = 0;

    // The device's own clock.
    static DeviceClock* system();
};
