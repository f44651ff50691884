// What the board cannot build as a level file writes it. The board logs these faults and plays
// such a cell as plain; `orchard-level check` rejects the file. Both ask this one function.
#pragma once

#include <string>
#include <vector>

#include "level/ChengyuInfo.h"

struct LevelFault {
    const char* layer;  // the grid key, "three"; "level" for a fault of the whole level
    int row, col;       // counted from 0 in the used area, as the board's cells; -1 for the level
    int code;
    std::string text;  // the line to print; empty for an unknown cover code
};

class LevelCheck {
public:
    // The faults of the cells that exist, rows from the top and columns from the left, then
    // those of the creatures.
    static std::vector<LevelFault> faults(const ChengyuInfo& info);
    // Cover and creature codes 0 to 31 name a kind; 32 to 35 name none.
    static bool isKnownMarkCode(int code);
    // The fault's text, or "\"three\" row R column C: unknown code N".
    static std::string describe(const LevelFault& fault);
    // What the board plays instead of the faults of the cells: a creature that cannot be made
    // becomes code 0 (strengths are read through `creature::creatureHp`).
    static void mend(ChengyuInfo& info);
};
