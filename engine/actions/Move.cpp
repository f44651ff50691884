// MoveBy and MoveTo.
#include "engine/actions/Move.h"

namespace eng {

// MoveBy keeps a fixed offset; MoveTo turns its destination into one when it starts, as that
// depends on where the target then is.
MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createAction<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

MoveBy* MoveBy::reverse() const {
    return create(duration_, delta_ * -1);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAction<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
    position_ = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs the start_ set by the base call above, and is worked out anew on every start.
    delta_ = position_ - start_;
    setEnd(position_);
}

}  // namespace eng
