// The game clock mirrored for the database thread.
#include "app/GameDbClock.h"

#include "platform/GlobalSchedule.h"
#include "platform/clock/DeviceClock.h"
#include "platform/clock/MonotonicClock.h"

// Derives the game time from two parts: refresh stores the scheduler's clock minus the monotonic
// one, and readers add the present monotonic reading. With 1000 against 400 the offset is 600, so
// at 405 the game time is 1005.
GameDbClock* GameDbClock::shared() {
    static GameDbClock* clock = new GameDbClock();  // read by the database thread until exit
    return clock;
}

std::atomic<DeviceClock*> GameDbClock::device_{nullptr};
std::atomic<MonotonicClock*> GameDbClock::monotonic_{nullptr};

void GameDbClock::setClocks(DeviceClock* device, MonotonicClock* monotonic) {
    device_ = device;
    monotonic_ = monotonic;
}

int64_t GameDbClock::monotonic() const {
    // Loaded once, so the test and the call use the same pointer.
    MonotonicClock* clock = monotonic_;
    return (clock ? clock : MonotonicClock::system())->now();
}

int64_t GameDbClock::deviceTime() const {
    DeviceClock* clock = device_;
    return (clock ? clock : DeviceClock::system())->now();
}

int64_t GameDbClock::deviceMillis() const {
    DeviceClock* clock = device_;
    return (clock ? clock : DeviceClock::system())->nowMillis();
}

void GameDbClock::refresh() {
    offset_ = GlobalSchedule::getCurrentTime() - monotonic();
}
