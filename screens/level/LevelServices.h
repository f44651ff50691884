// The few outside values the level dialogs read: power, the game clock, the tutorial levels.
// Kept in one place so that the dialogs read them the same way and tests can set the clock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DeviceClock;

namespace LevelServices {

// Power now, and a change of it (kept between 0 and no upper limit here; the scheduler's
// rules cap regeneration, not rewards).
int currentPower();
void updatePowerNum(int delta);
// Seconds of the game clock.
int64_t currentTime();
// True within 3600 seconds of the start of the unlimited-power hour.
bool insideUnlimitedHour();
// Levels that open with a tutorial; their pre-level props stay locked.
bool haveGuide(int level);
// Advertisements of the Java side: an interstitial, a banner placement shown and hidden.
void showInter(int slot);
void showAd(int slot);
void hideAd(int slot);
// The Java side's application-state flags ("" on the desktop: every flag off).
std::string getAppState();
void setAppState(const std::string& flags);
// The Java side reports an update of the app; the desktop never does.
bool updateOffered();
// Per-level values of the local database the dialogs need beside the stars.
int getBestScore(int level);
int getLevelBestRank(int level);
void updateLevelBestRank(int level, int rank);
// One entry of a level's ranking list as the server sent it.
struct RankEntry {
    long long userId = 0;
    std::string score;
};
// The ranking list of the level held for the ranking panel; empty until one was fetched.
const std::vector<RankEntry>& rankingList(int level);
// The clock the game time is read from; nullptr puts the device's own back.
void setClock(DeviceClock* clock);

}  // namespace LevelServices
