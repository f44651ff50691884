// The prop bar's state for one attempt: the free shuffle of the entry dialog and what the bar
// last showed, so that the per-frame refresh writes a widget only when its value changed.
#pragma once

#include <array>

struct PropBar {
    static constexpr int kProps = 7;
    int freeShuffles = 0;  // 0 or 1: the shuffle bought at the level entry
    std::array<int, kProps> countShown = {-1, -1, -1, -1, -1, -1, -1};
    int timedShown = -1;  // 1 timed level, 0 moves level, -1 not shown yet
};
