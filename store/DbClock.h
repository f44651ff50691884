// The times the database object and its thread read; tests set them by hand.
#pragma once

#include <cstdint>

class DbClock {
public:
    virtual ~DbClock() = default;
    // Seconds of a clock that never jumps: the upload timers.
    virtual int64_t monotonic() const = 0;
    // The game clock in seconds since 1970: mail times and calendar days.
    virtual int64_t gameTime() const = 0;
    // The device's time in seconds since 1970: the time stamps of the logs.
    virtual int64_t deviceTime() const = 0;
    // The device's time in milliseconds since 1970.
    virtual int64_t deviceMillis() const = 0;

    // The machine's clocks; the game clock is the device time.
    static DbClock* system();
};
