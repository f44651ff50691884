// What the board cannot build as a level file writes it. The board logs these faults and plays
// such a cell as plain; `orchard-level check` rejects the file. Both ask this one function.
#pragma once

#include <string>
#include <vector>

#include "level/ChengyuInfo.h"

struct LevelFault {
    const char* layer;  // the grid key, "three"
    int row, col;       // counted from 0 in the used area, as the board's cells
    int code;
};

class LevelCheck {
public:
    // The faults of the cells that exist, rows from the top and columns from the left.
    static std::vector<LevelFault> faults(const ChengyuInfo& info);
    // Cover and creature codes 0 to 31 name a kind; 32 to 35 name none.
    static bool isKnownMarkCode(int code);
    // "\"three\" row R column C: unknown code N".
    static std::string describe(const LevelFault& fault);
};
