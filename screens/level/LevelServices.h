// The few values the level dialogs read that no other part keeps yet: the unlimited hour and
// the ranking lists the ranking panel will hold.
#pragma once

#include <string>
#include <vector>

namespace LevelServices {

// True within 3600 seconds (game clock) of the start of the unlimited-power hour.
bool insideUnlimitedHour();
// One entry of a level's ranking list as the server sent it.
struct RankEntry {
    long long userId = 0;
    std::string score;
};
// The ranking list of the level held for the ranking panel; empty until one was fetched.
const std::vector<RankEntry>& rankingList(int level);
void setRankingList(int level, std::vector<RankEntry> entries);
// Forgets the kept values (tests, tools).
void reset();

}  // namespace LevelServices
