// What the level content promises the creatures: their strengths and the faults of creature
// levels, shared by the set-up and `orchard-level check`.
#pragma once

#include <vector>

#include "level/ChengyuInfo.h"

struct LevelFault;

namespace creature {

// The fur-ball step chooses among this many balls at most, in reading order.
constexpr int kMaxBalls = 21;

// The strength of a creature of `kind` ("pig_hp", "bear_hp", "jam_hp", "snake_hp"); a value
// below 1 reads as 1. Other kinds have 1.
int creatureHp(const ChengyuInfo& info, int kind);
// The level-wide faults of the creatures (strengths below 1, too many fur balls), appended.
void levelFaults(const ChengyuInfo& info, std::vector<LevelFault>& out);

}  // namespace creature
