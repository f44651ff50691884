// The level map's geometry as questions: which page and gate holds a level, where it stands,
// how far the map scrolls, which levels are on screen, and when a drag flings. Nothing here
// changes state, so the scroll and the tests ask the same rules.
#pragma once

#include <array>
#include <utility>

#include "engine/base/Types.h"

class MapGeometry {
public:
    // Levels come in groups of 21 on two pages: 8 gates below, 13 above.
    static constexpr int kGroup = 21;
    static constexpr int kLowerGates = 8;
    static constexpr int kPageHeight = 1260;
    // 300 playable levels and the closing placeholder.
    static constexpr int kLastLevel = 301;
    // The visible range is searched up to here, one group's part beyond the placeholder.
    static constexpr int kSearchTop = 311;

    static int gateIndex(int level) { return (level - 1) % kGroup; }
    static int pageIndex(int level) { return gateIndex(level) > kLowerGates - 1 ? 1 : 0; }
    // Counted from 1 at the bottom of the map.
    static int pageCount(int level) { return pageIndex(level) + 2 * ((level - 1) / kGroup) + 1; }

    // `gates`: each gate's button position in its page (x from the page's middle, y from its
    // bottom); `screenHeight`: the design height.
    MapGeometry(const std::array<eng::Vec2, kGroup>& gates, float screenHeight);

    const eng::Vec2& gate(int level) const { return gates_[size_t(gateIndex(level))]; }
    // Where the page holding the level stands on the map.
    static float pageY(int level) { return float(kPageHeight * (pageCount(level) - 1)); }
    // The level's button on the map (the map's own coordinates, x across the whole width).
    eng::Vec2 levelOnMap(int level) const;
    // The lowest y the map layer may take; the highest is 0.
    float lowerBound() const { return lowerBound_; }
    // The map layer's y that puts the level at `share` of the screen height, `below` points
    // lower, within the bounds.
    float focusY(int level, float share = 0.3f, float below = 0) const;
    // First and last level of the range on screen at the layer's y: the first is the highest
    // level below -149 (0 if none), the last one more than the highest at most 1186.
    std::pair<int, int> visibleRange(float layerY) const;

    // The fling a drag of `distance` points over `ms` milliseconds starts, in points per
    // second; 0 when it was a tap or a slow drag.
    static float flingVelocity(double ms, float distance);
    // The share of the fling's speed left after `seconds` (ease-in of rate 4 over 0.8 s).
    static float flingSpeedShare(float seconds);
    static constexpr float kFlingSeconds = 0.8f;

private:
    // The highest level in 1..kSearchTop whose on-screen y passes `test`, 0 if none.
    template <class Test>
    int highestLevel(float layerY, Test test) const;

    std::array<eng::Vec2, kGroup> gates_;
    float screenHeight_, lowerBound_;
};
