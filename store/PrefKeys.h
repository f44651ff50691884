// The preference key table: each id's default, what the local-data reset writes, its legacy name.
#pragma once

#include <vector>

namespace prefs {

// Ids 0 to 99 are cached; 1 to 50 are in use.
constexpr int kCacheSize = 100;
constexpr int kLastUsedKey = 50;

// Keys the bridge and the scheduler read and write.
constexpr int kCoins = 1;
constexpr int kPower = 12;
constexpr int kPowerAnchor = 16;  // regeneration anchor, game-clock seconds
constexpr int kAccountId = 23;
constexpr int kPendingCall = 25;  // argument x 10 + kind of the platform call under way
constexpr int kLoginState = 27;   // 1 guest, 2 login under way, 3 logged in
constexpr int kNetResult = 45;

// Keys the level flow reads and writes.
constexpr int kAddstep = 4;  // add-moves props held
constexpr int kAddtime = 6;  // add-time props held
constexpr int kLevel = 8;    // highest level reached
constexpr int kSelectLevel = 9;
constexpr int kSliver = 28;               // silver coins
constexpr int kUnlimitedPowerStart = 35;  // game-clock start of the hour of unlimited power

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
