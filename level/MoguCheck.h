// What the level content promises the mushrooms: the countdown bounds, shared by the set-up's
// log and `orchard-level check`.
#pragma once

#include <vector>

#include "level/ChengyuInfo.h"

struct LevelFault;

namespace mogu {

// "\"mogu_minhp\" N is above \"mogu_maxhp\" M": the draw would divide by zero or less. The
// board reads both bounds as the minimum.
void faults(const ChengyuInfo& info, std::vector<LevelFault>& out);

}  // namespace mogu
