// Jumps: parabolic hops of a height while travelling by an offset or to a point.
#pragma once

#include "engine/actions/OffsetMove.h"

namespace eng {

class JumpBy : public OffsetMove {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, unsigned jumps);
    bool init(float duration, const Vec2& delta, float height, unsigned jumps);
    JumpBy* reverse() const override;

protected:
    Vec2 offsetAt(float t) const override;
    Vec2 delta_;
    float height_ = 0;
    unsigned jumps_ = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, unsigned jumps);
    bool init(float duration, const Vec2& position, float height, unsigned jumps);
    void startWithTarget(Node* target) override;
    JumpTo* reverse() const override { return nullptr; }

private:
    Vec2 position_;
};

}  // namespace eng
