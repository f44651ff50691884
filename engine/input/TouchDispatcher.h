// Targeted touch dispatch: delegates by priority (lower first; at equal priority the latest
// registration first); the delegate that claims a touch-began gets that touch's later phases.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/input/DelegateList.h"
#include "engine/input/Touch.h"

namespace eng {

class Node;

class TouchDispatcher {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    TouchDispatcher();
    void addTargetedDelegate(Node* delegate, int priority, bool swallowsTouches);
    void removeDelegate(Node* delegate) { delegates_.remove(delegate); }
    void removeAllDelegates() { delegates_.removeAll(); }
    bool hasDelegate(const Node* delegate) const { return delegates_.has(delegate); }

    // While off (a scene transition runs), touches are dropped; touches already begun still end.
    void setDispatchEvents(bool on) { dispatchEvents_ = on; }
    bool isDispatchEvents() const { return dispatchEvents_; }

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
    static bool deliver(Handler& h, Phase phase, Touch& touch);

    DelegateList<Handler> delegates_;
    std::map<int, std::unique_ptr<Touch>> touches_;
    bool dispatchEvents_ = true;
};

}  // namespace eng
