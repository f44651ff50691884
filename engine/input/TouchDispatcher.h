// Targeted touch dispatch: delegates by priority (lower first; at equal priority the latest
// registration first); the delegate that claims a touch-began gets that touch's later phases.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace eng {

class Node;

class TouchDispatcher {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    void addTargetedDelegate(Node* delegate, int priority, bool swallowsTouches);
    void removeDelegate(Node* delegate);
    void removeAllDelegates();
    bool hasDelegate(const Node* delegate) const;

    // Entry points of the backends, with the location already in design points.
    void touchBegan(int id, const Vec2& location);
    void touchMoved(int id, const Vec2& location);
    void touchEnded(int id, const Vec2& location);
    void touchCancelled(int id, const Vec2& location);

private:
    struct Handler {
        RefPtr<Node> delegate;
        int priority;
        bool swallows;
        std::vector<int> claimed;  // ids of the touches this delegate owns
        bool removed = false;
    };
    void dispatch(Phase phase, Touch& touch);
    void insert(std::shared_ptr<Handler> h);
    void applyPending();

    std::vector<std::shared_ptr<Handler>> handlers_;
    std::vector<std::shared_ptr<Handler>> toAdd_;
    std::map<int, std::unique_ptr<Touch>> touches_;
    int dispatching_ = 0;
};

}  // namespace eng
