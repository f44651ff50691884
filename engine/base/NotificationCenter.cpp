// Notification center.
#include "engine/base/NotificationCenter.h"

#include <algorithm>

namespace eng {

// Keeps one process-wide list of observers and calls, in registration order, those whose name
// matches the posted one. Removal first marks entries, and compact() erases them only when no post
// is running, so the indexes a post walks stay valid even when a callback adds, removes or posts
// again.
NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter instance;
    return &instance;
}

void NotificationCenter::addObserver(const void* target, const std::string& name,
                                     std::function<void()> fn) {
    observers_.push_back({target, name, std::move(fn)});
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    for (auto& o : observers_) {
        if (o.target == target && o.name == name) o.removed = true;
    }
    compact();
}

void NotificationCenter::removeAllObservers(const void* target) {
    for (auto& o : observers_) {
        if (o.target == target) o.removed = true;
    }
    compact();
}

void NotificationCenter::compact() {
    if (posting_) return;
    observers_.erase(
        std::remove_if(observers_.begin(), observers_.end(), [](auto& o) { return o.removed; }),
        observers_.end());
}

void NotificationCenter::postNotification(const std::string& name) {
    ++posting_;
    // Fixed before the loop, so an observer added by a callback waits for a later post, while one
    // marked removed is skipped at once.
    size_t count = observers_.size();
    for (size_t i = 0; i < count; ++i) {
        if (observers_[i].removed || observers_[i].name != name) continue;
        auto fn = observers_[i].fn;  // the vector may grow while it runs
        fn();
    }
    --posting_;
    compact();
}

}  // namespace eng
