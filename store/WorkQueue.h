// A first-in first-out queue shared by one producer thread and one consumer thread. It grows
// instead of blocking, dropping or overwriting; the lock is held only to move items in or out.
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <utility>

template <typename T>
class WorkQueue {
public:
    void push(T item) {
        std::lock_guard<std::mutex> lock(mutex_);
        items_.push_back(std::move(item));
    }

    // The oldest item, nothing when the queue is empty.
    std::optional<T> take() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (items_.empty()) return std::nullopt;
        T item = std::move(items_.front());
        items_.pop_front();
        return item;
    }

    // Everything queued, oldest first, in one step.
    std::deque<T> takeAll() {
        std::deque<T> all;
        std::lock_guard<std::mutex> lock(mutex_);
        all.swap(items_);
        return all;
    }

    // Puts taken items back ahead of anything queued since.
    void putBack(std::deque<T> taken) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& item : items_) taken.push_back(std::move(item));
        items_.swap(taken);
    }

    bool empty() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return items_.empty();
    }

    size_t size() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return items_.size();
    }

private:
    mutable std::mutex mutex_;
    std::deque<T> items_;
};
