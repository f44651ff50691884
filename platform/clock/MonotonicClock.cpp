// The machine's monotonic clock.
#include "platform/clock/MonotonicClock.h"

#include <time.h>

namespace {
class BootClock : public MonotonicClock {
public:
    int64_t now() const override { return nowMillis() / 1000; }
    int64_t nowMillis() const override {
        timespec t{};
        clock_gettime(CLOCK_BOOTTIME, &t);
        return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    }
};
}  // namespace

MonotonicClock* MonotonicClock::system() {
    // Never destroyed: the database thread may still ask it while the process exits.
    static BootClock* clock = new BootClock();
    return clock;
}
