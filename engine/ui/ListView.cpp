// List view item bookkeeping and layout.
#include "engine/ui/ListView.h"

#include <algorithm>

namespace eng::ui {

// Keeps the list order in items_ beside the inner container's own children. Changes to the items,
// the margin or the view's size end in refreshView(), which adds up the item lengths, resizes the
// inner container and then places the items from items_.
ListView* ListView::create() {
    return createNode<ListView>();
}

void ListView::insertCustomItem(Widget* item, size_t index) {
    if (!item || item->getParent()) return;
    // Goes to the base addChild(), because the override in this class would also append the item
    // to items_ and list it twice.
    ScrollView::addChild(item, item->getZOrder(), item->getTag());
    items_.insert(items_.begin() + std::min(index, items_.size()), item);
    refreshView();
}

void ListView::addChild(Node* child, int zOrder, int tag) {
    auto* item = dynamic_cast<Widget*>(child);
    // Has to be read before the add, which gives the child a parent.
    bool becomesItem = item && !child->getParent();
    ScrollView::addChild(child, zOrder, tag);
    if (!becomesItem) return;
    items_.push_back(item);
    refreshView();
}

void ListView::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    refreshView();
}

void ListView::removeItem(size_t index) {
    if (index < items_.size()) removeChild(items_[index], true);
}

void ListView::removeLastItem() {
    if (!items_.empty()) removeItem(items_.size() - 1);
}

void ListView::removeChild(Node* child, bool cleanup) {
    auto it = std::find(items_.begin(), items_.end(), child);
    // The entry goes first, so items_ holds no pointer to a widget that the removal may free.
    if (it != items_.end()) items_.erase(it);
    ScrollView::removeChild(child, cleanup);
    refreshView();
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    items_.clear();
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    refreshView();
}

int ListView::getIndex(const Widget* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : int(it - items_.begin());
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    refreshView();
}

void ListView::refreshView() {
    bool vertical = getDirection() == ScrollDirection::VERTICAL;
    float total = 0;
    for (Widget* item : items_) {
        const Size& s = item->getContentSize();
        total += vertical ? s.height : s.width;
    }
    // Without the check, size() - 1 would wrap round on an empty list.
    if (!items_.empty()) total += margin_ * float(items_.size() - 1);
    const Size& view = getContentSize();
    setInnerContainerSize(vertical ? Size(view.width, total) : Size(total, view.height));
    // Read back because the container may be larger than total. Three items 50 high with margin 10
    // make 170; in a view 200 high the container is 200, so the item bottoms are 150, 90 and 30
    // and the slack stays below.
    const Size& inner = getInnerContainerSize();
    float cursor = vertical ? inner.height : 0;
    for (Widget* item : items_) {
        const Size& s = item->getContentSize();
        const Vec2& a = item->getAnchorPoint();
        if (vertical) {
            cursor -= s.height;
            item->setPosition(a.x * s.width, cursor + a.y * s.height);
            cursor -= margin_;
        } else {
            item->setPosition(cursor + a.x * s.width, a.y * s.height);
            cursor += s.width + margin_;
        }
    }
}

}  // namespace eng::ui
