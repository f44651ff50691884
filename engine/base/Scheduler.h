// Per-frame updates and interval timers, stepped only by the time the main loop hands over.
#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace eng {

using SchedulerFunc = std::function<void(float)>;

// Time comparisons allow this much slack, so that 60 steps of 1/60 s make exactly one second.
constexpr double kTimeEpsilon = 1e-6;

// Order within one update: functions posted from other threads, per-frame updates (by priority,
// then registration), repeating timers, then once-timers, each in registration order. Entries added
// during an update start next frame.
class Scheduler {
public:
    static constexpr unsigned kRepeatForever = UINT_MAX - 1;

    void scheduleUpdate(const void* target, int priority, bool paused, SchedulerFunc fn);
    void unscheduleUpdate(const void* target);

    // Fires after `delay` (or after `interval` when delay is 0), then every `interval`, in all
    // repeat + 1 times. An existing timer of the same key and target only takes the new interval.
    void schedule(SchedulerFunc fn, const void* target, float interval, unsigned repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(SchedulerFunc fn, const void* target, float interval, bool paused,
                  const std::string& key) {
        schedule(std::move(fn), target, interval, kRepeatForever, 0, paused, key);
    }
    void scheduleOnce(SchedulerFunc fn, const void* target, float delay, bool paused,
                      const std::string& key);
    void unschedule(const std::string& key, const void* target);
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Runs `fn` on the game thread at the start of the next update; callable from any thread.
    void performFunctionInGameThread(std::function<void()> fn);

    void update(float dt);

private:
    struct Entry {
        const void* target;
        std::string key;
        SchedulerFunc fn;
        int priority = 0;
        double interval = 0, delay = 0, elapsed = 0;
        unsigned repeat = 0, timesExecuted = 0;
        bool dead = false;
    };
    using List = std::vector<std::unique_ptr<Entry>>;

    void runUpdates(float dt);
    void runTimers(List& list, float dt);
    bool stepTimer(Entry& e, float dt);
    void insertUpdate(std::unique_ptr<Entry> e);
    Entry* findTimer(const std::string& key, const void* target) const;
    void drop(List& list, const void* target, const std::string* key);
    static void compact(List& list);

    List updates_, pendingUpdates_, timers_, onceTimers_;
    std::unordered_set<const void*> paused_;
    bool inUpdate_ = false;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace eng
