// JumpBy and JumpTo.
#include "engine/actions/Jump.h"

#include <cmath>

namespace eng {

// A jump is a straight line plus a parabolic height, returned as an offset that the base class
// adds to the start position. JumpTo reuses this by leaving the offset empty at init and working
// it out once the target's position is known.
JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, unsigned jumps) {
    return createAction<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, unsigned jumps) {
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

Vec2 JumpBy::offsetAt(float t) const {
    // Each hop is a parabola over its share of the time, peaking at `height` halfway.
    float hop = std::fmod(t * jumps_, 1.0f);
    // With two jumps, t = 0.25 gives hop 0.5, and 4 * 0.5 * 0.5 = 1 adds the full height.
    return {delta_.x * t, delta_.y * t + height_ * 4 * hop * (1 - hop)};
}

JumpBy* JumpBy::reverse() const {
    // Only the travel is negated; the hops keep their direction.
    return create(duration_, delta_ * -1, height_, jumps_);
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, unsigned jumps) {
    return createAction<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, unsigned jumps) {
    position_ = position;
    return JumpBy::init(duration, Vec2(), height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = position_ - start_;
    setEnd(position_);
}

}  // namespace eng
