// A clipped view onto a larger inner container, dragged with the finger or scrolled by code.
#pragma once

#include "engine/ui/Panel.h"

namespace eng::ui {

enum class ScrollDirection { VERTICAL, HORIZONTAL };

// Children added to a scroll view go into its inner container. A touch that lands on a child
// widget goes to that child; the scroll view hears it too, and once the finger has moved more
// than kDragThreshold points from where it began the view drags and the child gets CANCELED.
// The view's own listener hears every touch that begins inside it.
class ScrollView : public Panel {
public:
    static constexpr float kDragThreshold = 10;

    static ScrollView* create();
    bool init() override;

    Panel* getInnerContainer() const { return inner_; }
    // Never smaller than the view; the distance scrolled from the top (left) is kept.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return inner_->getContentSize(); }
    void setDirection(ScrollDirection d) { direction_ = d; }
    ScrollDirection getDirection() const { return direction_; }

    void jumpToTop() { jumpToPercentVertical(0); }
    void jumpToBottom() { jumpToPercentVertical(100); }
    void jumpToLeft() { jumpToPercentHorizontal(0); }
    void jumpToRight() { jumpToPercentHorizontal(100); }
    // 0 shows the top (left) end of the inner container, 100 the bottom (right) end.
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    // The same over `time` seconds of the clock; attenuated slows down towards the end.
    void scrollToTop(float time, bool attenuated) { scrollToPercentVertical(0, time, attenuated); }
    void scrollToBottom(float time, bool attenuated) {
        scrollToPercentVertical(100, time, attenuated);
    }
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    bool isDragging() const { return dragging_; }

    using Panel::addChild;
    void addChild(Node* child, int zOrder, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    Widget* getChildByName(const std::string& name) const override;
    void setContentSize(const Size& size) override;

protected:
    void handleTouchBegan(const Vec2& world) override;
    void handleTouchMoved(const Vec2& world) override;
    void handleTouchEnded(const Vec2& world) override;
    void handleTouchCancelled(const Vec2& world) override;
    bool interceptsChildTouches() const override { return true; }
    bool capturesTouch() const override { return dragging_; }

private:
    // How far the container's top edge has been scrolled past the view's top edge.
    float scrolledFromTop() const;
    void resizeInner(const Size& size, float fromTop);
    // Inner-container positions: the clamp to the view, and the spot of a percentage.
    Vec2 clamped(const Vec2& pos) const;
    Vec2 verticalSpot(float percent) const;
    Vec2 horizontalSpot(float percent) const;
    void scrollTo(const Vec2& target, float time, bool attenuated);
    void stepScroll(float dt);
    void stopScroll();

    Panel* inner_ = nullptr;  // a child of the view, kept for its life
    ScrollDirection direction_ = ScrollDirection::VERTICAL;
    Vec2 dragStart_, innerAtDragStart_;
    bool dragging_ = false;
    Vec2 scrollFrom_, scrollTarget_;
    double scrollTime_ = 0, scrollElapsed_ = 0;
    bool attenuated_ = false;
};

}  // namespace eng::ui
