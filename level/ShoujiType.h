// Goal ("shouji") type codes shared by the board, the level dialogs and the result dialogs.
#pragma once

#include <string>

struct ShoujiType {
    enum : int {
        kFruit1 = 1,  // 1 to 6: collect fruits of that colour
        kFruit6 = 6,
        kBlock = 7,
        kHetao = 8,
        kBox = 9,
        kPig = 10,
        kMaoqiu = 11,
        kDuye = 12,
        kPeach = 13,
        kLineXiaochu = 14,
        kJam = 15,
        kMouse = 16,
        kBear = 17,
        kMogu = 18,
        kFerret = 19,
        kCat = 20,
        kWhale = 21,
        kElephant = 22,
        kMonster = 23,
        kSnake = 24,
    };

    // The picture shown for a goal type; "" for a code outside 1 to 24.
    static std::string imagePath(int type);
};
