// Runs the actions of every node, target by target in the order they first got an action.
#pragma once

#include <memory>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace eng {

class ActionManager {
public:
    // Targets are retained while they have actions, so a node never disappears mid-step.
    void addAction(Action* action, Node* target, bool paused);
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
        std::vector<RefPtr<Action>> actions;
        bool paused = false;
    };
    Element* find(const Node* target) const;
    void stepElement(Element& e, float dt);
    void compact();

    std::vector<std::unique_ptr<Element>> elements_;
    bool inUpdate_ = false;
};

}  // namespace eng
