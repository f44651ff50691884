// The few values the level dialogs read that no other part keeps yet: the unlimited hour.
#pragma once

namespace LevelServices {

// True within 3600 seconds (game clock) of the start of the unlimited-power hour.
bool insideUnlimitedHour();

}  // namespace LevelServices
