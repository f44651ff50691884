// The database's clocks in the game: the game clock as the global scheduler keeps it, mirrored
// for the database thread, which must not call into the scheduler.
#pragma once

#include <atomic>
#include <cstdint>

#include "store/DbClock.h"

class DeviceClock;
class MonotonicClock;

class GameDbClock : public DbClock {
public:
    static GameDbClock* shared();

    int64_t monotonic() const override;
    int64_t gameTime() const override { return monotonic() + offset_; }
    int64_t deviceTime() const override;
    int64_t deviceMillis() const override;
    // Game thread: reads the scheduler's game clock again (it moves to the server's time once
    // that is known); the application does so every second.
    void refresh();
    // Clocks in place of the machine's (a tool's virtual clock); null: the machine's.
    static void setClocks(DeviceClock* device, MonotonicClock* monotonic);

private:
    // The game clock minus the monotonic clock, in seconds.
    std::atomic<int64_t> offset_{0};
    static std::atomic<DeviceClock*> device_;
    static std::atomic<MonotonicClock*> monotonic_;
};
