// Values of the level dialogs that no other part keeps yet.
#include "screens/level/LevelServices.h"

#include <map>

#include "platform/GlobalSchedule.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
constexpr int64_t kUnlimitedSeconds = 3600;
// Held in memory for the process until the ranking panel keeps them.
std::map<int, std::vector<LevelServices::RankEntry>> g_rankings_;
}  // namespace

namespace LevelServices {

bool insideUnlimitedHour() {
    int64_t start = TUserDefault::GetInstance()->getIntegerForKey(prefs::kUnlimitedPowerStart);
    return start > 0 && GlobalSchedule::getCurrentTime() - start <= kUnlimitedSeconds;
}

const std::vector<RankEntry>& rankingList(int level) {
    return g_rankings_[level];
}

void setRankingList(int level, std::vector<RankEntry> entries) {
    g_rankings_[level] = std::move(entries);
}

void reset() {
    g_rankings_.clear();
}

}  // namespace LevelServices
