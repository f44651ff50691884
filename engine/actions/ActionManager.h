// Runs the actions of every node, target by target in the order they first got an action.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace eng {

class ActionManager {
public:
    // Targets are retained while they have actions, so a node never disappears mid-step. An
    // action that is running already (on any node) is refused and logged.
    void addAction(Action* action, Node* target, bool paused);
    // Removed actions are stopped: a sequence removed by one of its own callbacks goes no further.
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, Node* target) const;
    size_t numberOfRunningActionsInTarget(Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Actions added during an update are first stepped in the next frame.
    void update(float dt);

private:
    struct Element {
        RefPtr<Node> target;
        std::vector<RefPtr<Action>> actions;  // null slots are removed actions, dropped later
        bool paused = false;
        bool emptySlots = false;  // some slot was emptied since the last compaction
    };
    using Dropped = std::vector<RefPtr<Action>>;

    Element* find(const Node* target) const;
    void stepElement(Element& e, float dt);
    // Empties one slot; the action is released by the caller once the lists are consistent,
    // since freeing it may free nodes whose destructors call back into this manager.
    void drop(Element& e, RefPtr<Action>& slot, Dropped& dropped);
    void stopDropped(Dropped& dropped);
    void compact();

    std::vector<std::unique_ptr<Element>> elements_;
    std::unordered_map<const Node*, Element*> index_;
    bool inUpdate_ = false;
    bool emptySlots_ = false;  // some slot was emptied since the last compaction
};

}  // namespace eng
