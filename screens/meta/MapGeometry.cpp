// Map geometry.
#include "screens/meta/MapGeometry.h"

#include <algorithm>
#include <cmath>

namespace {
// Pages stand with their middle at the screen's middle.
constexpr float kPageMiddle = 320;
// The range reaches one level beyond these screen margins.
constexpr float kRangeBottom = -149, kRangeTop = 1186;
// The map may scroll until the placeholder stands this far below the top of the screen.
constexpr float kTopMargin = 400;
// A touch counts as a fling when it lasts at most this long and travels further than that.
constexpr double kFlingMaxMs = 499;
constexpr float kFlingMinDistance = 20;
constexpr float kFlingEaseRate = 4;
}  // namespace

MapGeometry::MapGeometry(const std::array<eng::Vec2, kGroup>& gates, float screenHeight)
    : gates_(gates), screenHeight_(screenHeight) {
    lowerBound_ = -(pageY(kLastLevel) + gate(kLastLevel).y - screenHeight_ + kTopMargin);
}

eng::Vec2 MapGeometry::levelOnMap(int level) const {
    return {gate(level).x + kPageMiddle, pageY(level) + gate(level).y};
}

float MapGeometry::focusY(int level, float share, float below) const {
    float u = pageY(level) + gate(level).y - share * screenHeight_ - below;
    return -std::clamp(u, 0.0f, -lowerBound_);
}

template <class Test>
int MapGeometry::highestLevel(float layerY, Test test) const {
    int lo = 1, hi = kSearchTop, found = 0;
    while (lo <= hi) {  // on-screen y grows with the level
        int mid = (lo + hi) / 2;
        if (test(layerY + levelOnMap(mid).y)) {
            found = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return found;
}

std::pair<int, int> MapGeometry::visibleRange(float layerY) const {
    int first = highestLevel(layerY, [](float y) { return y < kRangeBottom; });
    int last = highestLevel(layerY, [](float y) { return y <= kRangeTop; }) + 1;
    return {first, last};
}

float MapGeometry::flingVelocity(double ms, float distance) {
    if (ms > kFlingMaxMs || std::fabs(distance) <= kFlingMinDistance || ms <= 0) return 0;
    return float(distance * 1000 / ms);
}

float MapGeometry::flingSpeedShare(float seconds) {
    float t = std::clamp(seconds / kFlingSeconds, 0.0f, 1.0f);
    return 1 - std::pow(t, kFlingEaseRate);
}
