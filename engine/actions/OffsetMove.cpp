// OffsetMove: position along an offset path, combined with outside changes.
#include "engine/actions/OffsetMove.h"

#include "engine/nodes/Node.h"

namespace eng {

void OffsetMove::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void OffsetMove::update(float t) {
    start_ = start_ + (target_->getPosition() - previous_);
    previous_ = pinned_ && t == 1 ? end_ : start_ + offsetAt(t);
    target_->setPosition(previous_);
}

}  // namespace eng
