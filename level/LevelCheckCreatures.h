// The creatures' faults in a level record, and what the board plays instead of them.
#pragma once

#include <vector>

#include "level/LevelCheck.h"

namespace creature_check {

// Pigs and bears without room, mice without a way home, and goals that count other creatures
// than the board holds.
void addFaults(const ChengyuInfo& info, std::vector<LevelFault>& out);
void mend(ChengyuInfo& info);

}  // namespace creature_check
