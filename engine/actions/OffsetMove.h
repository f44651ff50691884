// Base of the moves (MoveBy, JumpBy, BezierBy and their To forms): the target follows an offset
// path from where it started. Moves add up: whatever else changes the target's position between
// steps (another move, the game) is kept, so two moves at once combine.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace eng {

class OffsetMove : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // The offset from the start at progress t; zero at t = 0.
    virtual Vec2 offsetAt(float t) const = 0;
    // For the To forms: the move lands exactly on `end` at t = 1.
    void setEnd(const Vec2& end) {
        end_ = end;
        pinned_ = true;
    }

    Vec2 start_, previous_, end_;
    bool pinned_ = false;
};

}  // namespace eng
