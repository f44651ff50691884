// The device's own clock.
#include "store/DeviceClock.h"

#include <ctime>

namespace {
// Reads the system time in whole seconds; callers share one static instance, which they must not
// delete.
class SystemClock : public DeviceClock {
public:
    int64_t now() const override { return static_cast<int64_t>(std::time(nullptr)); }
};
}  // namespace

DeviceClock* DeviceClock::system() {
    static SystemClock clock;
    return &clock;
}
