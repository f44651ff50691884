// Scroll view: inner container, clamping, dragging and timed scrolls.
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Scheduler.h"

namespace eng::ui {
namespace {
// Scrolling moves the inner container under a fixed, clipping view. Its y is view height minus
// inner height at the top end and 0 at the bottom end; its x runs from 0 at the left end down to
// view width minus inner width. Jumps, timed scrolls, drags and resizes compute a position, pass
// it through clamped() and set it on inner_. One scheduler key serves the timed scroll, so a new
// scroll, a jump or a touch replaces the running one.
const char* const kScrollKey = "scrollview.scroll";
}

ScrollView* ScrollView::create() {
    return createNode<ScrollView>();
}

bool ScrollView::init() {
    Panel::init();
    setClippingEnabled(true);
    setTouchEnabled(true);
    inner_ = Panel::create();
    // The base version is needed: this class's addChild() would try to put the container into
    // itself.
    Node::addChild(inner_, 0, kInvalidTag);
    return true;
}

void ScrollView::setContentSize(const Size& size) {
    // Before init() has made the container there is nothing to refit.
    if (!inner_) {
        Panel::setContentSize(size);
        return;
    }
    // Must be measured before the view changes size, as it depends on the old height.
    float fromTop = scrolledFromTop();
    Panel::setContentSize(size);
    resizeInner(inner_->getContentSize(), fromTop);
}

void ScrollView::setInnerContainerSize(const Size& size) {
    resizeInner(size, scrolledFromTop());
}

float ScrollView::scrolledFromTop() const {
    // With a view 100 high and a container 300 high, y -200 gives 0 (at the top) and y 0 gives 200
    // (at the bottom).
    return inner_->getPositionY() + inner_->getContentSize().height - getContentSize().height;
}

void ScrollView::resizeInner(const Size& size, float fromTop) {
    const Size& view = getContentSize();
    Size inner(std::max(size.width, view.width), std::max(size.height, view.height));
    // The size is set before the position because clamped() reads it. If a container grows from
    // 300 to 500 in a view of 100 while scrolled by 50, y goes from -150 to 100 - 500 + 50 = -350
    // and the same content stays in sight.
    inner_->setContentSize(inner);
    inner_->setPosition(
        clamped(Vec2(inner_->getPositionX(), view.height - inner.height + fromTop)));
}

Vec2 ScrollView::clamped(const Vec2& pos) const {
    const Size& view = getContentSize();
    const Size& inner = inner_->getContentSize();
    // The min() keeps the lower bound at or below 0 as std::clamp requires, even if the container
    // were smaller than the view.
    return Vec2(std::clamp(pos.x, std::min(0.0f, view.width - inner.width), 0.0f),
                std::clamp(pos.y, std::min(0.0f, view.height - inner.height), 0.0f));
}

Vec2 ScrollView::verticalSpot(float percent) const {
    float top = getContentSize().height - inner_->getContentSize().height;
    float p = std::clamp(percent, 0.0f, 100.0f) / 100;
    // With top at -200, 25 percent gives y -150. The horizontal spot multiplies by p instead,
    // since its 0 percent end is x 0.
    return clamped(Vec2(inner_->getPositionX(), top * (1 - p)));
}

Vec2 ScrollView::horizontalSpot(float percent) const {
    float right = getContentSize().width - inner_->getContentSize().width;
    float p = std::clamp(percent, 0.0f, 100.0f) / 100;
    return clamped(Vec2(right * p, inner_->getPositionY()));
}

void ScrollView::jumpToPercentVertical(float percent) {
    stopScroll();
    inner_->setPosition(verticalSpot(percent));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    stopScroll();
    inner_->setPosition(horizontalSpot(percent));
}

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    scrollTo(verticalSpot(percent), time, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
    scrollTo(horizontalSpot(percent), time, attenuated);
}

void ScrollView::scrollTo(const Vec2& target, float time, bool attenuated) {
    stopScroll();
    if (time <= 0) {
        inner_->setPosition(target);
        return;
    }
    scrollFrom_ = inner_->getPosition();
    scrollTarget_ = target;
    scrollTime_ = time;
    scrollElapsed_ = 0;
    attenuated_ = attenuated;
    schedule([this](float dt) { stepScroll(dt); }, 0, kScrollKey);
}

void ScrollView::stepScroll(float dt) {
    scrollElapsed_ += dt;
    // The last step uses exactly 1, so a long frame cannot overshoot the target.
    bool done = scrollElapsed_ + kTimeEpsilon >= scrollTime_;
    double t = done ? 1 : scrollElapsed_ / scrollTime_;
    // Cubic ease-out: at half the time, 1 - 0.5^3 = 0.875 of the way is covered.
    if (attenuated_) t = 1 - std::pow(1 - t, 3);
    inner_->setPosition(scrollFrom_ + (scrollTarget_ - scrollFrom_) * float(t));
    if (done) stopScroll();
}

void ScrollView::stopScroll() {
    unschedule(kScrollKey);
}

void ScrollView::addChild(Node* child, int zOrder, int tag) {
    inner_->addChild(child, zOrder, tag);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // Content is removed from the container and the view's direct children from the view; a
    // request to remove the container itself is ignored, because the other methods use inner_
    // without a check.
    if (child && child->getParent() == inner_) {
        inner_->removeChild(child, cleanup);
    } else if (child != inner_) {
        Panel::removeChild(child, cleanup);
    }
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    inner_->removeAllChildrenWithCleanup(cleanup);
}

Widget* ScrollView::getChildByName(const std::string& name) const {
    return inner_->getChildByName(name);
}

void ScrollView::handleTouchBegan(const Vec2& world) {
    // A touch halts a timed scroll, which would otherwise keep moving the container against the
    // finger.
    stopScroll();
    dragStart_ = world;
    innerAtDragStart_ = inner_->getPosition();
    dragging_ = false;
    Panel::handleTouchBegan(world);
}

void ScrollView::handleTouchMoved(const Vec2& world) {
    // Once set, the flag stays until the touch ends, even if the finger comes back within the
    // threshold.
    if (!dragging_ && world.distance(dragStart_) > kDragThreshold) dragging_ = true;
    if (dragging_) {
        // Once dragging, the container follows the finger from where the touch began.
        Vec2 d = convertToNodeSpace(world) - convertToNodeSpace(dragStart_);
        Vec2 along = direction_ == ScrollDirection::VERTICAL ? Vec2(0, d.y) : Vec2(d.x, 0);
        // Measured from the start of the touch rather than step by step, so movement lost to the
        // clamp does not build up.
        inner_->setPosition(clamped(innerAtDragStart_ + along));
    }
    Panel::handleTouchMoved(world);
}

void ScrollView::handleTouchEnded(const Vec2& world) {
    // The base handler runs first, while isDragging() still tells whether this touch was a drag.
    Panel::handleTouchEnded(world);
    dragging_ = false;
}

void ScrollView::handleTouchCancelled(const Vec2& world) {
    Panel::handleTouchCancelled(world);
    dragging_ = false;
}

}  // namespace eng::ui
