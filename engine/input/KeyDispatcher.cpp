// Key dispatch with deferred registrations.
#include "engine/input/KeyDispatcher.h"

#include <algorithm>

#include "engine/nodes/Node.h"

namespace eng {

void KeyDispatcher::addDelegate(Node* delegate) {
    if (!delegate || hasDelegate(delegate)) return;
    auto h = std::make_shared<Handler>();
    h->delegate = delegate;
    (dispatching_ ? toAdd_ : handlers_).push_back(std::move(h));
}

void KeyDispatcher::removeDelegate(Node* delegate) {
    for (auto* list : {&handlers_, &toAdd_}) {
        for (auto& h : *list) {
            if (h->delegate == delegate) h->removed = true;
        }
    }
    if (!dispatching_) applyPending();
}

void KeyDispatcher::removeAllDelegates() {
    for (auto& h : handlers_) h->removed = true;
    toAdd_.clear();
    if (!dispatching_) applyPending();
}

bool KeyDispatcher::hasDelegate(const Node* delegate) const {
    for (auto* list : {&handlers_, &toAdd_}) {
        for (auto& h : *list) {
            if (h->delegate == delegate && !h->removed) return true;
        }
    }
    return false;
}

void KeyDispatcher::applyPending() {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                   [](auto& h) { return h->removed; }),
                    handlers_.end());
    for (auto& h : toAdd_) {
        if (!h->removed) handlers_.push_back(std::move(h));
    }
    toAdd_.clear();
}

void KeyDispatcher::dispatchKey(Key key) {
    ++dispatching_;
    auto snapshot = handlers_;
    for (auto& h : snapshot) {
        if (h->removed) continue;
        if (key == Key::Back) h->delegate->keyBackClicked();
        if (key == Key::Menu) h->delegate->keyMenuClicked();
    }
    if (--dispatching_ == 0) applyPending();
}

}  // namespace eng
