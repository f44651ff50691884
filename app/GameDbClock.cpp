// The game clock mirrored for the database thread.
#include "app/GameDbClock.h"

#include "platform/GlobalSchedule.h"
#include "platform/clock/DeviceClock.h"
#include "platform/clock/MonotonicClock.h"

GameDbClock* GameDbClock::shared() {
    static GameDbClock* clock = new GameDbClock();  // read by the database thread until exit
    return clock;
}

int64_t GameDbClock::monotonic() const {
    return MonotonicClock::system()->now();
}

int64_t GameDbClock::deviceTime() const {
    return DeviceClock::system()->now();
}

int64_t GameDbClock::deviceMillis() const {
    return DeviceClock::system()->nowMillis();
}

void GameDbClock::refresh() {
    offset_ = GlobalSchedule::getCurrentTime() - monotonic();
}
