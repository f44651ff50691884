// The database thread of the process: the worker's start phase, then a cycle every second.
#pragma once

class GameDao;

class DbThread {
public:
    // Starts the thread for the process's object (once) and returns when the start phase has
    // loaded memory, or after kStartWaitMs when the file is slow.
    static void start(GameDao& dao);
    // Runs one more cycle now and waits for it at most kFinishWaitMs: a clean exit loses no
    // queued work. Nothing when the thread was never started.
    static void finish();

    static constexpr int kStartWaitMs = 5000;
    static constexpr int kFinishWaitMs = 2000;
};
