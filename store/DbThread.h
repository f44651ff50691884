// The database thread of the process: the worker's start phase, then a cycle every second (or
// whenever the lock-step asks).
#pragma once

class GameDao;

class DbThread {
public:
    // Starts the thread for the process's object (once) and returns when the start phase has
    // loaded memory (and, driven by the caller, has run its first cycle), or after kStartWaitMs
    // when the file is slow.
    static void start(GameDao& dao);
    // Runs one more cycle now and waits for it at most kFinishWaitMs: a clean exit loses no
    // queued work. Nothing when the thread was never started.
    static void finish();
    // From now on a cycle runs only when finish() asks for one, never on the thread's own
    // second: a run on a virtual clock must not depend on how fast the machine is. Set before
    // start().
    static void driveByCaller();

    static constexpr int kStartWaitMs = 5000;
    static constexpr int kFinishWaitMs = 2000;
};
