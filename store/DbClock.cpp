// The machine's clocks.
#include "store/DbClock.h"

#include <chrono>

namespace {
template <typename Clock, typename Unit>
int64_t since(typename Clock::time_point t) {
    return std::chrono::duration_cast<Unit>(t.time_since_epoch()).count();
}

class SystemDbClock : public DbClock {
public:
    int64_t monotonic() const override {
        using C = std::chrono::steady_clock;
        return since<C, std::chrono::seconds>(C::now());
    }
    int64_t gameTime() const override { return deviceTime(); }
    int64_t deviceTime() const override {
        using C = std::chrono::system_clock;
        return since<C, std::chrono::seconds>(C::now());
    }
    int64_t deviceMillis() const override {
        using C = std::chrono::system_clock;
        return since<C, std::chrono::milliseconds>(C::now());
    }
};
}  // namespace

DbClock* DbClock::system() {
    static SystemDbClock clock;
    return &clock;
}
