// Headless runs in lock-step: device and monotonic time are a virtual clock moved by the frames;
// before each frame the runner waits until no HTTP request is in flight, so that an answer is
// handled in the frame after its request, and once a game second the database thread takes its
// cycle while the game thread waits.
#pragma once

#include <cstdint>

class DeviceClock;

class LockStep {
public:
    // The virtual clock starts at device time `now` (0: what `real` says now); set before the
    // application starts, so that the store and the database read it from the first value on.
    static void useVirtualClock(int64_t now, const DeviceClock& real);
    // Steps the clock, the requests and the database before every frame (after the launch).
    static void start();
    static void stop();
    // Seconds of game time since the start.
    static double seconds();
};
