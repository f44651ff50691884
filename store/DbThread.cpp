// The database thread: a loop around the worker's cycle, waiting a second between cycles.
// A browser page has no threads: there the cycle runs on the frames (DbThreadFrames.cpp).
#ifndef __EMSCRIPTEN__
#include "store/DbThread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "store/DbWorker.h"
#include "store/GameDao.h"
#include "store/OutboxUploader.h"
#include "store/ResponseQueue.h"

namespace {
struct ThreadState {
    explicit ThreadState(GameDao& dao)
        : worker(dao, dao.clock(), OutboxUploader::game(), ResponseQueue::shared()) {}

    DbWorker worker;
    std::mutex mutex;
    std::condition_variable wake, progress;
    bool loaded = false, wakeNow = false;
    uint64_t started = 0, completed = 0;
};

// Kept for the process: the thread is detached and never joined.
ThreadState* state_ = nullptr;
std::atomic<bool> driven_{false};

void threadMain(ThreadState& s) {
    s.worker.startPhase();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.loaded = true;
    }
    s.progress.notify_all();
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            ++s.started;
        }
        s.worker.runOnce();
        std::unique_lock<std::mutex> lock(s.mutex);
        ++s.completed;
        s.progress.notify_all();
        if (driven_) {
            s.wake.wait(lock, [&s] { return s.wakeNow; });
        } else {
            s.wake.wait_for(lock, std::chrono::seconds(1), [&s] { return s.wakeNow; });
        }
        s.wakeNow = false;
    }
}
}  // namespace

void DbThread::start(GameDao& dao) {
    if (state_) return;
    state_ = new ThreadState(dao);
    ThreadState& s = *state_;
    std::thread(threadMain, std::ref(s)).detach();
    std::unique_lock<std::mutex> lock(s.mutex);
    if (!s.progress.wait_for(lock, std::chrono::milliseconds(kStartWaitMs),
                             [&s] { return s.loaded && (!driven_ || s.completed > 0); })) {
        eng::log("database start still loading after %d ms", kStartWaitMs);
    }
}

void DbThread::driveByCaller() {
    driven_ = true;
}

void DbThread::finish() {
    if (!state_) return;
    ThreadState& s = *state_;
    std::unique_lock<std::mutex> lock(s.mutex);
    // A cycle under way may have passed its database step: wait for one that starts now.
    const uint64_t target = s.started + 1;
    s.wakeNow = true;
    s.wake.notify_all();
    if (!s.progress.wait_for(lock, std::chrono::milliseconds(kFinishWaitMs),
                             [&s, target] { return s.completed >= target; })) {
        eng::log("database step not finished after %d ms", kFinishWaitMs);
    }
}
#endif
