// Touch dispatch with claiming, swallowing and registrations deferred past a dispatch.
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/nodes/Node.h"

namespace eng {

void TouchDispatcher::addTargetedDelegate(Node* delegate, int priority, bool swallowsTouches) {
    if (!delegate || hasDelegate(delegate)) return;
    auto h = std::make_shared<Handler>();
    h->delegate = delegate;
    h->priority = priority;
    h->swallows = swallowsTouches;
    // Registering during a dispatch takes effect after it, so the new delegate misses the event.
    if (dispatching_) {
        toAdd_.push_back(std::move(h));
    } else {
        insert(std::move(h));
    }
}

void TouchDispatcher::insert(std::shared_ptr<Handler> h) {
    auto pos = std::find_if(handlers_.begin(), handlers_.end(),
                            [&](auto& x) { return x->priority >= h->priority; });
    handlers_.insert(pos, std::move(h));
}

void TouchDispatcher::removeDelegate(Node* delegate) {
    for (auto* list : {&handlers_, &toAdd_}) {
        for (auto& h : *list) {
            if (h->delegate == delegate) h->removed = true;
        }
    }
    if (!dispatching_) applyPending();
}

void TouchDispatcher::removeAllDelegates() {
    for (auto& h : handlers_) h->removed = true;
    toAdd_.clear();
    if (!dispatching_) applyPending();
}

bool TouchDispatcher::hasDelegate(const Node* delegate) const {
    for (auto* list : {&handlers_, &toAdd_}) {
        for (auto& h : *list) {
            if (h->delegate == delegate && !h->removed) return true;
        }
    }
    return false;
}

void TouchDispatcher::applyPending() {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                   [](auto& h) { return h->removed; }),
                    handlers_.end());
    auto adds = std::move(toAdd_);
    toAdd_.clear();
    for (auto& h : adds) {
        if (!h->removed) insert(std::move(h));
    }
}

void TouchDispatcher::touchBegan(int id, const Vec2& location) {
    auto& t = touches_[id];
    t = std::make_unique<Touch>(id, location);
    dispatch(Phase::Began, *t);
}

void TouchDispatcher::touchMoved(int id, const Vec2& location) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    it->second->moveTo(location);
    dispatch(Phase::Moved, *it->second);
}

void TouchDispatcher::touchEnded(int id, const Vec2& location) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    std::unique_ptr<Touch> t = std::move(it->second);
    touches_.erase(it);
    t->moveTo(location);
    dispatch(Phase::Ended, *t);
}

void TouchDispatcher::touchCancelled(int id, const Vec2& location) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    std::unique_ptr<Touch> t = std::move(it->second);
    touches_.erase(it);
    t->moveTo(location);
    dispatch(Phase::Cancelled, *t);
}

void TouchDispatcher::dispatch(Phase phase, Touch& touch) {
    ++dispatching_;
    Event event;
    auto snapshot = handlers_;  // keeps every handler (and its delegate) alive for the dispatch
    for (auto& h : snapshot) {
        // A delegate removed during this dispatch hears nothing more of it.
        if (h->removed) continue;
        Node* d = h->delegate.get();
        auto owned = std::find(h->claimed.begin(), h->claimed.end(), touch.getID());
        if (phase == Phase::Began) {
            if (!d->onTouchBegan(&touch, &event)) continue;
            h->claimed.push_back(touch.getID());
        } else {
            if (owned == h->claimed.end()) continue;
            if (phase != Phase::Moved) h->claimed.erase(owned);
            if (phase == Phase::Moved) d->onTouchMoved(&touch, &event);
            if (phase == Phase::Ended) d->onTouchEnded(&touch, &event);
            if (phase == Phase::Cancelled) d->onTouchCancelled(&touch, &event);
        }
        if (h->swallows) break;
    }
    if (--dispatching_ == 0) applyPending();
}

}  // namespace eng
