// Scheduler: deterministic per-frame updates and timers.
#include "engine/base/Scheduler.h"

#include <algorithm>

namespace eng {

// Runs posted functions, per-frame updates and timers from update(). Callbacks may change the
// schedule meanwhile, so entries are then only marked dead and new per-frame updates wait in
// pendingUpdates_; the end of update() erases the dead and merges the pending. Pausing is kept per
// target in paused_, apart from the entries, so it covers a target's updates and timers alike. A
// target has at most one live per-frame update: scheduling another replaces it.
void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, SchedulerFunc fn) {
    unscheduleUpdate(target);
    auto e = std::make_unique<Entry>();
    e->target = target;
    e->priority = priority;
    e->fn = std::move(fn);
    // Only ever adds a pause: passing false does not resume a target that is already paused.
    if (paused) paused_.insert(target);
    if (inUpdate_) {
        pendingUpdates_.push_back(std::move(e));
    } else {
        insertUpdate(std::move(e));
    }
}

// upper_bound places the entry after those of equal priority, which keeps registration order: a
// new 0 among 0, 0, 5 goes to index 2.
void Scheduler::insertUpdate(std::unique_ptr<Entry> e) {
    auto pos =
        std::upper_bound(updates_.begin(), updates_.end(), e->priority,
                         [](int p, const std::unique_ptr<Entry>& x) { return p < x->priority; });
    updates_.insert(pos, std::move(e));
}

void Scheduler::unscheduleUpdate(const void* target) {
    drop(updates_, target, nullptr);
    drop(pendingUpdates_, target, nullptr);
}

void Scheduler::schedule(SchedulerFunc fn, const void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    if (Entry* existing = findTimer(key, target)) {
        existing->interval = interval;
        return;
    }
    auto e = std::make_unique<Entry>();
    e->target = target;
    e->key = key;
    e->fn = std::move(fn);
    e->interval = interval;
    e->repeat = repeat;
    e->delay = delay;
    if (paused) paused_.insert(target);
    // Only a single firing with a delay counts as a once-timer; repeat 0 without a delay also
    // fires once but stays in timers_, and so runs earlier in the frame.
    bool once = repeat == 0 && delay > 0;
    (once ? onceTimers_ : timers_).push_back(std::move(e));
}

// The tiny minimum delay makes schedule() choose onceTimers_. It lies below kTimeEpsilon, so such
// a timer is due at its first step.
void Scheduler::scheduleOnce(SchedulerFunc fn, const void* target, float delay, bool paused,
                             const std::string& key) {
    // A once-timer of zero delay still waits for the next frame.
    schedule(std::move(fn), target, 0, 0, std::max(delay, 1e-9f), paused, key);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    drop(timers_, target, &key);
    drop(onceTimers_, target, &key);
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    unscheduleUpdate(target);
    drop(timers_, target, nullptr);
    drop(onceTimers_, target, nullptr);
    // Targets are known only by address, so a pause left behind would also hold for a later object
    // at the same address.
    paused_.erase(target);
}

void Scheduler::unscheduleAll() {
    for (List* l : {&updates_, &pendingUpdates_, &timers_, &onceTimers_}) {
        for (auto& e : *l) e->dead = true;
        // During an update the lists are being walked, so the marks must do until update()
        // compacts them.
        if (!inUpdate_) l->clear();
    }
    paused_.clear();
    std::lock_guard<std::mutex> lock(postedMutex_);
    posted_.clear();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(key, target) != nullptr;
}

Scheduler::Entry* Scheduler::findTimer(const std::string& key, const void* target) const {
    for (const List* l : {&timers_, &onceTimers_}) {
        for (auto& e : *l) {
            // Dead entries do not count, so a timer's last callback can schedule the same key
            // anew.
            if (!e->dead && e->target == target && e->key == key) return e.get();
        }
    }
    return nullptr;
}

void Scheduler::drop(List& list, const void* target, const std::string* key) {
    bool dropped = false;
    for (auto& e : list) {
        if (e->target == target && (!key || e->key == *key)) e->dead = dropped = true;
    }
    // Outside an update nothing is running, so dead entries can go at once (and only these
    // are there: an update compacts every list at its end).
    if (dropped && !inUpdate_) compact(list);
}

void Scheduler::compact(List& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](auto& e) { return e->dead; }),
               list.end());
}

void Scheduler::pauseTarget(const void* target) {
    paused_.insert(target);
}
void Scheduler::resumeTarget(const void* target) {
    paused_.erase(target);
}
bool Scheduler::isTargetPaused(const void* target) const {
    return paused_.count(target) > 0;
}

void Scheduler::performFunctionInGameThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(postedMutex_);
    posted_.push_back(std::move(fn));
}

void Scheduler::update(float dt) {
    // Taken out under the lock but run without it, so a posted function may post another without
    // locking the mutex twice; that one runs in the next update.
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard<std::mutex> lock(postedMutex_);
        posted.swap(posted_);
    }
    for (auto& fn : posted) fn();
    // Set only after the posted functions have run, so per-frame updates they schedule go straight
    // into updates_ and run in this same frame.
    inUpdate_ = true;
    runUpdates(dt);
    runTimers(timers_, dt);
    runTimers(onceTimers_, dt);
    inUpdate_ = false;
    for (List* l : {&updates_, &timers_, &onceTimers_}) compact(*l);
    // Entries unscheduled while still pending must go before the merge. The merge then leaves null
    // pointers behind, which the clear() removes.
    compact(pendingUpdates_);
    for (auto& e : pendingUpdates_) insertUpdate(std::move(e));
    pendingUpdates_.clear();
}

void Scheduler::runUpdates(float dt) {
    for (size_t i = 0; i < updates_.size(); ++i) {
        Entry& e = *updates_[i];
        if (!e.dead && !isTargetPaused(e.target)) e.fn(dt);
    }
}

void Scheduler::runTimers(List& list, float dt) {
    size_t count = list.size();  // timers added by a callback start next frame
    for (size_t i = 0; i < count; ++i) {
        // The reference survives a callback that adds timers: the vector may reallocate, but each
        // Entry stays in its own heap block.
        Entry& e = *list[i];
        // A paused timer gathers no time, so on resuming it waits for the rest of its interval.
        if (e.dead || isTargetPaused(e.target)) continue;
        if (stepTimer(e, dt)) e.dead = true;
    }
}

// Advances one timer; returns true when it has fired for the last time.
bool Scheduler::stepTimer(Entry& e, float dt) {
    e.elapsed += dt;
    bool first = e.timesExecuted == 0 && e.delay > 0;
    // Delay 2 with interval 1 fires at 2, 3, 4 and so on; an interval of 0 is due at every step.
    double due = first ? e.delay : e.interval;
    if (e.elapsed + kTimeEpsilon < due) return false;
    // The callback gets the whole gathered time, not dt. With interval 0.5 and a step of 2.0 it
    // gets 2.0, and the remainder of 1.5 is cut to 0.5, so the timer is due again at the next
    // step.
    float fired = static_cast<float>(e.elapsed);
    // One firing per frame; a remainder beyond one interval is dropped rather than caught up.
    e.elapsed = std::min(std::max(0.0, e.elapsed - due), e.interval);
    if (e.elapsed < kTimeEpsilon) e.elapsed = 0;
    ++e.timesExecuted;
    // With repeat 2, the third firing makes timesExecuted 3 and is the last.
    bool last = e.repeat != kRepeatForever && e.timesExecuted > e.repeat;
    if (last) e.dead = true;  // mark first: the callback may reschedule the same key
    e.fn(fired);
    return last;
}

}  // namespace eng
