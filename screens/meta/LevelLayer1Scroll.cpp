// Level map: drags, flings and programmed scrolls.
#include <cmath>

#include "engine/actions/EaseCurves.h"
#include "engine/base/Director.h"
#include "engine/input/Touch.h"
#include "screens/meta/LevelLayer1.h"

using namespace eng;

namespace {
// Turns touches and requests to show a level into positions of the map layer. The touch handlers
// and goToLevel only fill scroll_, apart from drags, which move the map at once; update then
// advances a programmed scroll or a fling frame by frame. PageMove drops a position out of bounds,
// while PageMoveD clamps it.
constexpr float kProgrammedSeconds = 1.0f;
}  // namespace

double LevelLayer1::nowMs() {
    return Director::getInstance()->getTotalTime() * 1000;
}

bool LevelLayer1::onTouchBegan(Touch* touch, Event*) {
    // Clearing the state stops a running fling or programmed scroll under the finger.
    scroll_ = Scroll();
    scroll_.touchStart = touch->getLocation();
    scroll_.touchMs = nowMs();
    scroll_.startY = getPositionY();
    return true;
}

void LevelLayer1::onTouchMoved(Touch* touch, Event*) {
    PageMove(0, int(touch->getLocation().y - scroll_.touchStart.y));
}

void LevelLayer1::onTouchEnded(Touch* touch, Event*) {
    const float distance = touch->getLocation().y - scroll_.touchStart.y;
    const float speed = MapGeometry::flingVelocity(nowMs() - scroll_.touchMs, distance);
    if (speed == 0) return;  // a tap goes to the button
    scroll_.flingSpeed = speed;
    // The fling offset counts from zero, so the start moves to where the drag ended.
    scroll_.startY = getPositionY();
}

void LevelLayer1::PageMove(int, int dy) {
    const float y = scroll_.startY + float(dy);
    if (y < geometry_->lowerBound() || y > 0) return;  // stays at its last valid position
    moveTo(y);
    if (hooks_.closeMenu) hooks_.closeMenu();
    refreshRange();
}

void LevelLayer1::PageMoveD(int y) {
    moveTo(std::fmin(std::fmax(float(y), geometry_->lowerBound()), 0.0f));
    refreshRange();
}

void LevelLayer1::goToLevel(int level) {
    scroll_ = Scroll();
    scroll_.programmed = true;
    scroll_.fromY = getPositionY();
    scroll_.toY = geometry_->focusY(level);
}

void LevelLayer1::update(float dt) {
    if (scroll_.programmed) {
        scroll_.progress = std::fmin(scroll_.progress + dt / kProgrammedSeconds, 1.0f);
        const float t = easing::sineOut(scroll_.progress);
        // Interpolates from the fixed start rather than the last position, so rounding does not
        // add up.
        PageMoveD(int(std::lround(scroll_.fromY + (scroll_.toY - scroll_.fromY) * t)));
        if (scroll_.progress >= 1) scroll_.programmed = false;
    } else if (scroll_.flingSpeed != 0) {
        scroll_.flingTime += dt;
        const float speed = scroll_.flingSpeed * MapGeometry::flingSpeedShare(scroll_.flingTime);
        scroll_.flingOffset += dt * speed;
        // A start of -500 and an offset of 40.4 give -460.
        PageMove(0, int(std::lround(scroll_.flingOffset)));
        if (scroll_.flingTime >= MapGeometry::kFlingSeconds) scroll_.flingSpeed = 0;
    }
}
