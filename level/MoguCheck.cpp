// The mushrooms' level faults.
#include "level/MoguCheck.h"

#include <cstdio>

#include "level/LevelCheck.h"

namespace mogu {

// Reports a minimum above the maximum as one fault for the whole level, with -1 as row and column;
// equal bounds pass.
void faults(const ChengyuInfo& info, std::vector<LevelFault>& out) {
    if (info.moguMinHp <= info.moguMaxHp) return;
    char text[96];
    std::snprintf(text, sizeof text, "\"mogu_minhp\" %d is above \"mogu_maxhp\" %d", info.moguMinHp,
                  info.moguMaxHp);
    out.push_back({"level", -1, -1, 0, text});
}

}  // namespace mogu
