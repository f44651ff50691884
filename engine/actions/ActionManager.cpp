// ActionManager: stepping, removal during steps, pause per target.
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

namespace eng {

// The raw pointers in index_ stay valid while elements_ grows, because each Element has its own
// heap allocation. compact() erases the index entry before the element goes away.
ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    // One action object keeps one clock and one start state, so it runs on one node at a time.
    if (action->getTarget()) {
        // stop() clears the target, so an action that has finished or been removed passes this
        // check and can be run again.
        log("action already running; run a new one instead");
        return;
    }
    Element* e = find(target);
    if (!e) {
        elements_.push_back(std::make_unique<Element>());
        e = elements_.back().get();
        e->target = target;
        // The paused argument counts only for a target's first action; a target that already has
        // an element keeps its current pause state.
        e->paused = paused;
        index_[target] = e;
    }
    // The list takes its reference before the action starts, so the action is already held while
    // startWithTarget() runs.
    e->actions.emplace_back(action);
    action->startWithTarget(target);
}

// The emptied slot stays in place, so a loop in stepElement() that is walking the same list by
// index keeps its position.
void ActionManager::drop(Element& e, RefPtr<Action>& slot, Dropped& dropped) {
    if (!slot) return;
    dropped.push_back(std::move(slot));
    e.emptySlots = emptySlots_ = true;
}

void ActionManager::stopDropped(Dropped& dropped) {
    // Stopping comes after the slots are emptied, so anything stop() triggers no longer finds
    // these actions in the lists. They are released when the caller's Dropped goes out of scope,
    // after compact().
    for (auto& a : dropped) a->stop();
    // During an update the loops still index these lists, so compaction waits until update() ends.
    if (!inUpdate_) compact();
}

void ActionManager::removeAllActions() {
    Dropped dropped;
    for (auto& e : elements_) {
        for (auto& a : e->actions) drop(*e, a, dropped);
    }
    stopDropped(dropped);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    Dropped dropped;
    for (auto& a : e->actions) drop(*e, a, dropped);
    stopDropped(dropped);
}

void ActionManager::removeAction(Action* action) {
    // The original target is used for the lookup because stop() clears only the current one.
    Element* e = action ? find(action->getOriginalTarget()) : nullptr;
    if (!e) return;
    Dropped dropped;
    for (auto& a : e->actions) {
        if (a.get() == action) drop(*e, a, dropped);
    }
    stopDropped(dropped);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    // Only the first action with the tag, in the order they were added, is removed; later ones
    // with the same tag keep running.
    auto it = std::find_if(e->actions.begin(), e->actions.end(),
                           [tag](auto& a) { return a && a->getTag() == tag; });
    if (it == e->actions.end()) return;
    Dropped dropped;
    drop(*e, *it, dropped);
    stopDropped(dropped);
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    Element* e = find(target);
    if (!e) return nullptr;
    for (auto& a : e->actions) {
        if (a && a->getTag() == tag) return a.get();
    }
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    Element* e = find(target);
    if (!e) return 0;
    // Slots emptied during the current update may still be in the list, so size() would count too
    // many.
    return std::count_if(e->actions.begin(), e->actions.end(), [](auto& a) { return bool(a); });
}

void ActionManager::pauseTarget(Node* target) {
    // Pausing is stored in the element, so it has no effect on a target without one and is not
    // remembered for actions added later.
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
    inUpdate_ = true;
    // Elements added by a step are appended beyond this count, and none are erased before
    // compact(), so every index below it stays valid.
    size_t count = elements_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!elements_[i]->paused) stepElement(*elements_[i], dt);
    }
    inUpdate_ = false;
    compact();
}

void ActionManager::stepElement(Element& e, float dt) {
    size_t count = e.actions.size();
    // The pause flag is read again before each action, so a step that pauses its own target also
    // holds back the actions after it in this frame.
    for (size_t i = 0; i < count && !e.paused; ++i) {
        RefPtr<Action> a = e.actions[i];  // keeps the action alive if its step removes it
        if (!a) continue;
        a->step(dt);
        // If the step removed the action, its slot is empty and stopDropped() has already stopped
        // it, so it must not be stopped again here.
        if (a->isDone() && e.actions[i] == a.get()) {
            e.actions[i] = nullptr;
            e.emptySlots = emptySlots_ = true;
            a->stop();
        }
    }
}

void ActionManager::compact() {
    if (!emptySlots_) return;
    emptySlots_ = false;
    // Move finished elements out first: releasing a target may delete it, and its destructor
    // calls back into this manager, which must then find consistent lists.
    std::vector<std::unique_ptr<Element>> finished;
    for (auto& e : elements_) {
        if (!e->emptySlots) continue;
        e->emptySlots = false;
        auto& acts = e->actions;
        acts.erase(std::remove_if(acts.begin(), acts.end(), [](auto& a) { return !a; }),
                   acts.end());
        if (!acts.empty()) continue;
        // This must come before the element is moved out, since the target is read through e.
        index_.erase(e->target.get());
        finished.push_back(std::move(e));
    }
    if (finished.empty()) return;
    // Moved-out entries are null and are erased here, keeping the order of the rest. The finished
    // elements are destroyed only on return, when both lists agree again.
    elements_.erase(std::remove(elements_.begin(), elements_.end(), nullptr), elements_.end());
}

}  // namespace eng
