// Touch dispatch with claiming and swallowing.
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/nodes/Node.h"

namespace eng {

TouchDispatcher::TouchDispatcher()
    : delegates_([](auto& list, auto h) {
          // After every delegate of a lower priority, before those of the same priority.
          auto pos = std::find_if(list.begin(), list.end(),
                                  [&](auto& x) { return x->priority >= h->priority; });
          // With priorities 0, 5, 5 in the list, a new 5 goes to index 1, ahead of both older
          // ones; a new 7 finds no match and goes to the end.
          list.insert(pos, std::move(h));
      }) {}

void TouchDispatcher::addTargetedDelegate(Node* delegate, int priority, bool swallowsTouches) {
    auto h = std::make_shared<Handler>();
    h->delegate = delegate;
    h->priority = priority;
    h->swallows = swallowsTouches;
    delegates_.add(std::move(h));
}

void TouchDispatcher::touchBegan(int id, const Vec2& location) {
    if (!dispatchEvents_) return;
    auto& t = touches_[id];
    t = std::make_unique<Touch>(id, location);
    dispatch(Phase::Began, *t);
}

void TouchDispatcher::touchMoved(int id, const Vec2& location) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    // Moved before delivery, so delegates see the last step: a touch at x 10 that moves to 14
    // reports previous 10 and current 14.
    it->second->moveTo(location);
    dispatch(Phase::Moved, *it->second);
}

void TouchDispatcher::touchEnded(int id, const Vec2& location) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    // Taken out of the map before delivery, so a nested call for this id finds nothing to end
    // twice, while the local pointer keeps the Touch alive until dispatch returns.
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
    delegates_.dispatch([&](Handler& h) { return deliver(h, phase, touch); });
}

// Hands one phase to one delegate; true when the delegate swallows what it took.
bool TouchDispatcher::deliver(Handler& h, Phase phase, Touch& touch) {
    Event event;
    Node* d = h.delegate.get();
    auto owned = std::find(h.claimed.begin(), h.claimed.end(), touch.getID());
    if (phase == Phase::Began) {
        if (!d->onTouchBegan(&touch, &event)) return false;
        // The claim is recorded whether or not the delegate swallows; without swallowing, the
        // delegates after it are offered the same touch and may claim it too.
        h.claimed.push_back(touch.getID());
        return h.swallows;
    }
    if (owned == h.claimed.end()) return false;
    // Erased before the callback, so the iterator is not used after delegate code has run and the
    // last phase leaves no claim behind for a reused id.
    if (phase != Phase::Moved) h.claimed.erase(owned);
    if (phase == Phase::Moved) d->onTouchMoved(&touch, &event);
    if (phase == Phase::Ended) d->onTouchEnded(&touch, &event);
    if (phase == Phase::Cancelled) d->onTouchCancelled(&touch, &event);
    return h.swallows;
}

}  // namespace eng
