// Board set-up: the first colours of a level, its walnut, and the refill's colour restriction.
#include <string>

#include "app/base/GameRandom.h"
#include "board/GameLayer.h"
#include "board/PieceKind.h"
#include "engine/base/Log.h"
#include "level/LevelCodes.h"
#include "store/GameDao.h"

void GameLayer::InitFruit() {
    seedFromClock(true);
    // The exclusions are remembered from cell to cell, so a colour once excluded stays out
    // until another pair replaces it; either way no three equal colours line up.
    int vertical = 0, horizontal = 0;
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            if (r >= 2 && preColor[r - 1][c] == preColor[r - 2][c]) vertical = preColor[r - 1][c];
            if (c >= 2 && preColor[r][c - 1] == preColor[r][c - 2]) horizontal = preColor[r][c - 1];
            int allowed[kColorLast];
            int count = 0;
            for (int colour = kColorFirst; colour <= kColorLast; ++colour) {
                if (colour != vertical && colour != horizontal) allowed[count++] = colour;
            }
            preColor[r][c] = allowed[GameRandom::next(count)];
        }
    }
}

void GameLayer::InitHetao() {
    if (record.hetaoNum <= 0 || record.presetHetaoNum != 0) return;
    int open[kSize];
    int count = 0;
    for (int c = 0; c < kSize; ++c) {
        if (record.mapGrid[0][c] != 0 && record.markGrid[0][c] == kMarkNone) open[count++] = c;
    }
    if (count == 0) {
        // The level cannot receive its walnut; it is played without one.
        eng::log("Please check guanqia");
        return;
    }
    int c = open[GameRandom::next(count)];
    preColor[0][c] = record.colorGrid[0][c] = kColorApple;
}

int GameLayer::easyLevelFor(int lostTimes, int level) {
    int n = level % 21 == 0 ? lostTimes - 2 : lostTimes;
    if (n >= 20) return 13;
    if (n >= 18) return 12;
    if (n >= 14) return 11;
    if (n >= 11) return 10;
    if (n >= 6) return n;
    return 0;
}

void GameLayer::initEasyData() {
    int lost = GameDao::GetInstance()->getLostTime(curLevel);
    eng::log("lost_time: %d", lost);
    easyLevel = easyLevelFor(lost, curLevel);
    easyCounter = 0;
    doRandomColorArr();
}

void GameLayer::doRandomColorArr() {
    int left[5] = {1, 2, 3, 4, 5};
    std::string line = "random_color_arr_: ";
    for (int i = 0, n = 5; i < 5; ++i, --n) {
        int k = static_cast<int>(GameRandom::next(n));
        random_color_arr_[i] = left[k];
        for (int j = k; j + 1 < n; ++j) left[j] = left[j + 1];
        line += std::to_string(random_color_arr_[i]) + " ";
    }
    eng::log("%s", line.c_str());
}
