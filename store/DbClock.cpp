// The machine's clocks.
#include "store/DbClock.h"

#include "platform/clock/DeviceClock.h"
#include "platform/clock/MonotonicClock.h"

namespace {
class SystemDbClock : public DbClock {
public:
    int64_t monotonic() const override { return MonotonicClock::system()->now(); }
    int64_t gameTime() const override { return deviceTime(); }
    int64_t deviceTime() const override { return DeviceClock::system()->now(); }
    int64_t deviceMillis() const override { return DeviceClock::system()->nowMillis(); }
};
}  // namespace

DbClock* DbClock::system() {
    // Never destroyed: the database thread may still ask it while the process exits.
    static SystemDbClock* clock = new SystemDbClock();
    return clock;
}
