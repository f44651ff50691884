// Faults the board cannot build.
#include "level/LevelCheck.h"

#include <cstdio>

#include "level/CreatureCheck.h"
#include "level/LevelCheckCreatures.h"
#include "level/LevelCodes.h"
#include "level/MoguCheck.h"
#include "level/RescueRules.h"
#include "level/TransRules.h"

// A plain range test is enough because the cover codes run from 0 to 31 without a gap; a kind
// added after kMarkSnake needs a new upper bound here.
bool LevelCheck::isKnownMarkCode(int code) {
    return code >= kMarkNone && code <= kMarkSnake;
}

std::vector<LevelFault> LevelCheck::faults(const ChengyuInfo& info) {
    std::vector<LevelFault> out;
    for (int r = 0; r < ChengyuInfo::kSize; ++r) {
        for (int c = 0; c < ChengyuInfo::kSize; ++c) {
            int code = info.markGrid[r][c];
            // The code under a missing cell is ignored. The empty text leaves the wording to
            // describe().
            if (info.mapGrid[r][c] != kMapNone && !isKnownMarkCode(code))
                out.push_back({"three", r, c, code, ""});
        }
    }
    creature_check::addFaults(info, out);
    creature::levelFaults(info, out);
    trans::faults(info, out);
    rescue::faults(info, out);
    mogu::faults(info, out);
    return out;
}

// Only mice, pigs and bears are cleared; an unknown cover code stays in the grid.
void LevelCheck::mend(ChengyuInfo& info) {
    creature_check::mend(info);
}

// Code 33 at [2][4] without a text gives "three" row 2 column 4: unknown code 33.
std::string LevelCheck::describe(const LevelFault& fault) {
    if (!fault.text.empty()) return fault.text;
    char text[96];
    std::snprintf(text, sizeof text, "\"%s\" row %d column %d: unknown code %d", fault.layer,
                  fault.row, fault.col, fault.code);
    return text;
}
