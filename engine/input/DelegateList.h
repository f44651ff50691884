// The delegates of a dispatcher: registrations and removals made while a dispatch runs take
// effect after it, and a delegate removed meanwhile hears nothing more of that dispatch.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

class Node;

// H is a handler with members `RefPtr<Node> delegate` and `bool removed`.
template <class H>
class DelegateList {
public:
    using Ptr = std::shared_ptr<H>;
    using Insert = std::function<void(std::vector<Ptr>&, Ptr)>;

    explicit DelegateList(Insert insert) : insert_(std::move(insert)) {}

    bool has(const Node* delegate) const {
        for (auto* list : {&handlers_, &toAdd_}) {
            for (auto& h : *list) {
                if (h->delegate == delegate && !h->removed) return true;
            }
        }
        return false;
    }

    void add(Ptr h) {
        if (!h->delegate || has(h->delegate.get())) return;
        if (dispatching_) {
            toAdd_.push_back(std::move(h));
        } else {
            insert_(handlers_, std::move(h));
        }
    }

    void remove(const Node* delegate) {
        for (auto* list : {&handlers_, &toAdd_}) {
            for (auto& h : *list) {
                if (h->delegate == delegate) h->removed = true;
            }
        }
        if (!dispatching_) applyPending();
    }

    void removeAll() {
        for (auto& h : handlers_) h->removed = true;
        toAdd_.clear();
        if (!dispatching_) applyPending();
    }

    // Calls `fn` on each live handler in order until it returns true. The snapshot keeps every
    // handler, and so its delegate, alive for the whole dispatch.
    void dispatch(const std::function<bool(H&)>& fn) {
        ++dispatching_;
        auto snapshot = handlers_;
        for (auto& h : snapshot) {
            if (!h->removed && fn(*h)) break;
        }
        if (--dispatching_ == 0) applyPending();
    }

private:
    void applyPending() {
        handlers_.erase(
            std::remove_if(handlers_.begin(), handlers_.end(), [](auto& h) { return h->removed; }),
            handlers_.end());
        auto adds = std::move(toAdd_);
        toAdd_.clear();
        for (auto& h : adds) {
            if (!h->removed) insert_(handlers_, std::move(h));
        }
    }

    Insert insert_;
    std::vector<Ptr> handlers_, toAdd_;
    int dispatching_ = 0;
};

}  // namespace eng
