// The device's own wall clock.
#include "platform/clock/DeviceClock.h"

#include <chrono>
#include <ctime>

namespace {
class SystemClock : public DeviceClock {
public:
    int64_t now() const override { return static_cast<int64_t>(std::time(nullptr)); }
    int64_t nowMillis() const override {
        auto since = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    }
};
}  // namespace

DeviceClock* DeviceClock::system() {
    // Never destroyed: the database thread may still ask it while the process exits.
    static SystemClock* clock = new SystemClock();
    return clock;
}
