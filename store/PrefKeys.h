// The preference key table: each id's default, what the local-data reset writes, its legacy name.
#pragma once

#include <string>
#include <vector>

namespace prefs {

// Ids 0 to 99 are cached; 1 to 50 are in use.
constexpr int kCacheSize = 100;
constexpr int kLastUsedKey = 50;

// Every key by name; no other file spells a key's number. The meanings are the key table's.
constexpr int kCoins = 1;
constexpr int kHammer = 2;
constexpr int kMagicbar = 3;  // magic-wand props held
constexpr int kAddstep = 4;   // add-moves props held
constexpr int kSupermagic = 5;
constexpr int kAddtime = 6;  // add-time props held
constexpr int kFlush = 7;    // shuffle props held
constexpr int kLevel = 8;    // highest level reached
constexpr int kSelectLevel = 9;
constexpr int kMusic = 10;   // music on (1) or off (0)
constexpr int kEffect = 11;  // sound effects on (1) or off (0)
constexpr int kPower = 12;
constexpr int kPowerBottle5 = 13;
constexpr int kPowerBottle30 = 14;
constexpr int kUnused15 = 15;
constexpr int kPowerAnchor = 16;  // regeneration anchor, game-clock seconds
constexpr int kCommentTime = 17;  // the last rate-the-game action
constexpr int kOldSignInStamp = 18;
constexpr int kOldSignInCount = 19;
constexpr int kClaimStamp = 20;
constexpr int kClaimCount = 21;
constexpr int kFormatVersion = 22;  // 4 or less: the plain-key format of earlier versions
constexpr int kAccountId = 23;
constexpr int kShareStamp = 24;
constexpr int kPendingCall = 25;  // argument x 10 + kind of the platform call under way
constexpr int kVersionCode = 26;  // the last application version code seen
constexpr int kLoginState = 27;   // 1 guest, 2 login under way, 3 logged in
constexpr int kSliver = 28;       // silver coins
constexpr int kSignInCount = 29;  // sign-ins in the current cycle
constexpr int kSignInTime = 30;
constexpr int kSignInCycleStart = 31;
constexpr int kToolSwap = 32;  // swap props held
constexpr int kPayMethod = 33;
constexpr int kUnused34 = 34;  // not in the table: cached, never written, kept by the reset
constexpr int kUnlimitedPowerStart = 35;  // game-clock start of the hour of unlimited power
constexpr int kDiscountStamp = 36;
constexpr int kNewPlayerPack = 37;  // the new-player pack is on offer (1) or bought (0)
constexpr int kPowerBottle1 = 38;   // power gifts received from friends
constexpr int kAskPowerTime = 39;
constexpr int kLaunchCount = 40;  // start-screen launches; the reset adds 100
constexpr int kPricePoints = 41;  // the price points of all purchases
constexpr int kOfferMarker = 42;
constexpr int kOfferTime = 43;
constexpr int kSystemMessageTime = 44;
constexpr int kNetResult = 45;
constexpr int kStarRewardTarget = 46;
constexpr int kPowerGiftsToday = 47;
constexpr int kPowerGiftTime = 48;
constexpr int kFirstRunTime = 49;
constexpr int kRateRewardSettled = 50;

// The keys the server methods and the login merge carry, under the account record's names.
namespace account {
constexpr int kGold = prefs::kCoins;
constexpr int kHammer = prefs::kHammer;
constexpr int kMagicbar = prefs::kMagicbar;
constexpr int kAddstep = prefs::kAddstep;
constexpr int kSupermagic = prefs::kSupermagic;
constexpr int kAddtime = prefs::kAddtime;
constexpr int kFlush = prefs::kFlush;
constexpr int kBestLevel = prefs::kLevel;
constexpr int kPowerNum = prefs::kPower;
constexpr int kPowerBottle5 = prefs::kPowerBottle5;
constexpr int kPowerBottle30 = prefs::kPowerBottle30;
constexpr int kPowerTime = prefs::kPowerAnchor;
constexpr int kRateTime = prefs::kCommentTime;
constexpr int kUserId = prefs::kAccountId;
constexpr int kSliver = prefs::kSliver;
constexpr int kQcount = prefs::kSignInCount;
constexpr int kQtime = prefs::kSignInTime;
constexpr int kQftime = prefs::kSignInCycleStart;
constexpr int kToolswap = prefs::kToolSwap;
constexpr int kUnlimitedPowerStart = prefs::kUnlimitedPowerStart;
constexpr int kNewPlayerPack = prefs::kNewPlayerPack;
constexpr int kPowerBottle1 = prefs::kPowerBottle1;
constexpr int kPayNum = prefs::kPricePoints;
constexpr int kBtype = prefs::kOfferMarker;
constexpr int kBtime = prefs::kOfferTime;
constexpr int kNextStarReward = prefs::kStarRewardTarget;
constexpr int kGiftsToday = prefs::kPowerGiftsToday;
constexpr int kLastGift = prefs::kPowerGiftTime;
constexpr int kRateSettled = prefs::kRateRewardSettled;
}  // namespace account

enum class LegacyKind { None, Integer, Boolean };
// What the local-data reset does to a key.
enum class ResetRule { Keep, Value, AddHundred, Now };

struct PrefKey {
    int def = 0;
    ResetRule reset = ResetRule::Keep;
    int resetValue = 0;
    // The plain entry an earlier version kept the value under; its default is `def`.
    const char* legacyName = nullptr;
    LegacyKind legacyKind = LegacyKind::None;
};

// The name a key is stored under: "1000" and the id.
std::string storedName(int id);
// The id of a stored name, -1 for a name that is not a key's.
int idOfStoredName(const std::string& name);

// Ids without an entry (0, 34, 51 to 99) read as default 0, kept by the reset, no legacy name.
const PrefKey& prefKey(int id);
// Keys whose change must reach the server as the prop record.
bool isUploadKey(int id);

// The order of the one-time copy from the legacy entries.
const std::vector<int>& migrationOrder();
// The order in which start-up loads the keys (key 22 is read before, on its own).
const std::vector<int>& loadOrder();
// The order in which the local-data reset writes the keys it resets.
const std::vector<int>& resetOrder();

}  // namespace prefs
