// A scroll view whose child widgets are items laid out one after another with a margin.
#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace eng::ui {

// Vertical lists stack items from the top down, left-aligned; horizontal lists line them up
// from the left, bottom-aligned. The inner container grows to hold them all. Items are placed
// by their content size (not their scale).
class ListView : public ScrollView {
public:
    static ListView* create();

    void pushBackCustomItem(Widget* item) { insertCustomItem(item, items_.size()); }
    // An index past the end appends.
    void insertCustomItem(Widget* item, size_t index);
    void removeItem(size_t index);
    void removeLastItem();
    void removeAllItems() { removeAllChildrenWithCleanup(true); }
    Widget* getItem(size_t index) const { return index < items_.size() ? items_[index] : nullptr; }
    const std::vector<Widget*>& getItems() const { return items_; }
    // The item's index, or -1.
    int getIndex(const Widget* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    // Lays the items out again (after one of them changed size).
    void refreshView();

    using ScrollView::addChild;
    // A widget added as a child becomes the last item.
    void addChild(Node* child, int zOrder, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void setContentSize(const Size& size) override;

private:
    std::vector<Widget*> items_;  // held by the inner container
    float margin_ = 0;
};

}  // namespace eng::ui
