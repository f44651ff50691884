// Outside values of the level dialogs.
#include "screens/level/LevelServices.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "store/DeviceClock.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
DeviceClock* g_clock_ = nullptr;
// Held in memory until the database keeps them.
std::map<int, int> g_best_score_, g_best_rank_;
std::string g_app_state_;
constexpr int64_t kUnlimitedSeconds = 3600;
constexpr int kGuideLevels[] = {1, 3, 4, 5, 16, 22, 24, 135, 142, 198, 226};
}  // namespace

namespace LevelServices {

int currentPower() {
    return TUserDefault::GetInstance()->getIntegerForKey(prefs::kPower);
}

void updatePowerNum(int delta) {
    TUserDefault::GetInstance()->setIntegerForKey(prefs::kPower,
                                                  std::max(0, currentPower() + delta));
}

int64_t currentTime() {
    return (g_clock_ ? g_clock_ : DeviceClock::system())->now();
}

bool insideUnlimitedHour() {
    int64_t start = TUserDefault::GetInstance()->getIntegerForKey(prefs::kUnlimitedPowerStart);
    return start > 0 && currentTime() - start <= kUnlimitedSeconds;
}

bool haveGuide(int level) {
    return std::find(std::begin(kGuideLevels), std::end(kGuideLevels), level) !=
           std::end(kGuideLevels);
}

// The desktop has no advertisements; the calls are logged so that a run shows them.
void showInter(int slot) {
    eng::log("ad: showInter(%d)", slot);
}

void showAd(int slot) {
    eng::log("ad: showAd(%d)", slot);
}

void hideAd(int slot) {
    eng::log("ad: hideAd(%d)", slot);
}

std::string getAppState() {
    return g_app_state_;
}

void setAppState(const std::string& flags) {
    g_app_state_ = flags;
}

bool updateOffered() {
    return false;
}

int getBestScore(int level) {
    auto it = g_best_score_.find(level);
    return it == g_best_score_.end() ? 0 : it->second;
}

int getLevelBestRank(int level) {
    auto it = g_best_rank_.find(level);
    return it == g_best_rank_.end() ? 0 : it->second;
}

void updateLevelBestRank(int level, int rank) {
    g_best_rank_[level] = rank;
}

const std::vector<RankEntry>& rankingList(int) {
    static const std::vector<RankEntry> none;
    return none;
}

void setClock(DeviceClock* clock) {
    g_clock_ = clock;
}

}  // namespace LevelServices
