// Map head slots.
#include "social/HeadItem.h"

// Keeps one map slot's stack: set takes the previous stack off the map first, and an empty slot
// matches no list.
bool HeadItem::sameHeadList(const std::vector<int32_t>& userIds) const {
    return stack_ && stack_->userIds() == userIds;
}

void HeadItem::setVisibleT(bool visible) {
    if (stack_) stack_->setVisible(visible);
}

void HeadItem::set(HeadList* stack) {
    clear();
    stack_ = stack;
}

void HeadItem::clear() {
    if (stack_) stack_->removeFromParent();
    stack_ = nullptr;
}
