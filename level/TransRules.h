// The conveyors' rules as the level file gives them: the look of each code, the corners
// worked out from their neighbours, where each cell's content goes, and whether the conveyors
// of a level close. The board and `orchard-level check` ask these same functions.
#pragma once

#include <vector>

#include "level/ChengyuInfo.h"

struct LevelFault;

namespace trans {

enum Direction { kNone = 0, kUp = 1, kDown = 2, kLeft = 3, kRight = 4 };

struct Look {
    const char* picture;  // null: no picture
    int direction;
};

// The look of a fixed code; code 5 and unknown codes have none.
Look lookOf(int code);
// A code-5 corner from the directions above, below, left and right of it (0: none).
Look cornerLook(int up, int down, int left, int right);
// Every cell's direction: the fixed codes first, then the corners from them.
void directions(const ChengyuInfo& info, ChengyuInfo::Grid& out);
// The cell that the content of [r][c] moves to in direction `d`: the neighbour, or across the
// used area where it leaves it. False for a hole, or with no cell to wrap to.
bool targetOf(const ChengyuInfo& info, int r, int c, int d, int& tr, int& tc);
// The faults that keep a level's conveyors still: a way that does not close, and pieces that
// cannot ride. Appended, rows from the top.
void faults(const ChengyuInfo& info, std::vector<LevelFault>& out);
// No such fault: the conveyors move.
bool moves(const ChengyuInfo& info);

}  // namespace trans
