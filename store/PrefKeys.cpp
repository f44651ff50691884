// The preference key table.
#include "store/PrefKeys.h"

#include <algorithm>
#include <array>
#include <utility>

namespace prefs {
namespace {
// Defines how each preference id behaves and the orders in which ids are migrated, loaded and
// reset. The rows are copied once into an array indexed by id, which prefKey reads with a range
// check. The ordered lists and the upload list are kept by hand or built apart from the rows, so a
// new key has to be added to each one that applies to it.
constexpr auto V = ResetRule::Value;
constexpr auto K = ResetRule::Keep;
constexpr auto I = LegacyKind::Integer;
constexpr auto B = LegacyKind::Boolean;

// The fields after the id are default, reset rule, reset value, legacy name and legacy kind.
// Default and reset value are separate: kOfferMarker reads as 0 when absent, but its reset value
// is 1. Rows without a legacy name keep nullptr and LegacyKind::None.
const std::pair<int, PrefKey> kRows[] = {
    {kCoins, {10, V, 10, "gold", I}},  // coins
    {kHammer, {0, V, 0, "hammer", I}},
    {kMagicbar, {0, V, 0, "magicbar", I}},
    {kAddstep, {0, V, 0, "addstep", I}},
    {kSupermagic, {0, V, 0, "supermagic", I}},
    {kAddtime, {0, V, 0, "addtime", I}},
    {kFlush, {0, V, 0, "flush", I}},
    {kLevel, {1, V, 1, "level", I}},              // highest unlocked level
    {kSelectLevel, {1, K, 0, "selectLevel", I}},  // level last selected
    {kMusic, {1, K, 0, "music", B}},
    {kEffect, {1, K, 0, "effect", B}},
    {kPower, {100, K, 0, "powernum", I}},
    {kPowerBottle5, {1, V, 1, "powerbottle5", I}},
    {kPowerBottle30, {0, V, 0, "powerbottle30", I}},
    {kUnused15, {0, K, 0}},
    {kPowerAnchor, {0, V, 0, "powerlastupdatetime", I}},
    {kCommentTime, {0, V, 0, "getcoint", I}},  // last rate-the-game action
    {kOldSignInStamp, {0, V, 0}},
    {kOldSignInCount, {0, V, 0}},
    {kClaimStamp, {0, V, 0}},
    {kClaimCount, {0, V, 0}},
    {kFormatVersion, {4, K, 0}},  // data-format version: absent means the plain-key format
    {kAccountId, {0, V, 0}},      // server account id
    {kShareStamp, {0, V, 0}},     // share reward stamp
    {kPendingCall, {0, K, 0}},    // pending platform call
    {kVersionCode, {0, K, 0}},    // last version code seen
    {kLoginState, {1, V, 1}},     // login state
    {kSliver, {0, V, 0, "sliver", I}},
    {kSignInCount, {0, V, 0, "qcount", I}},
    {kSignInTime, {0, V, 0, "qtime", I}},
    {kSignInCycleStart, {0, V, 0, "qftime", I}},
    {kToolSwap, {0, V, 0, "toolswap", I}},
    {kPayMethod, {2, K, 0}},  // preferred payment method
    {kUnlimitedPowerStart, {0, V, 0}},
    {kDiscountStamp, {0, K, 0}},  // last discounted purchase
    {kNewPlayerPack, {1, V, 1}},  // new-player pack on offer
    {kPowerBottle1, {0, V, 0}},
    {kAskPowerTime, {0, V, 0}},
    {kLaunchCount, {0, ResetRule::AddHundred, 0}},  // launch counter
    {kPricePoints, {0, V, 0}},                      // price points of all purchases
    {kOfferMarker, {0, V, 1}},
    {kOfferTime, {0, V, 0}},
    {kSystemMessageTime, {0, V, 0}},
    {kNetResult, {0, K, 0}},  // net result
    {kStarRewardTarget, {0, V, 0}},
    {kPowerGiftsToday, {0, V, 0}},
    {kPowerGiftTime, {0, V, 0}},
    {kFirstRunTime, {0, ResetRule::Now, 0}},  // first-run time
    {kRateRewardSettled, {1, V, 1}},          // rate reward settled
};

// Built on the first call and constant from then on, so references into it remain valid.
const std::array<PrefKey, kCacheSize>& table() {
    static const std::array<PrefKey, kCacheSize> keys = [] {
        std::array<PrefKey, kCacheSize> t{};
        // Nothing checks the index here, so every row id must lie in 0 to 99. If an id appeared
        // twice, the later row would replace the earlier one. Ids without a row keep the PrefKey
        // defaults.
        for (auto& [id, key] : kRows) t[id] = key;
        return t;
    }();
    return keys;
}
}  // namespace

// Ids outside the cache, such as -1 or 100, share one default entry instead of reading past the
// array.
const PrefKey& prefKey(int id) {
    static const PrefKey none;
    return id >= 0 && id < kCacheSize ? table()[id] : none;
}

// The id is appended without padding: 5 gives "10005" and 12 gives "100012". Stored data is found
// under these names, so changing the scheme would orphan existing values.
std::string storedName(int id) {
    return "1000" + std::to_string(id);
}

// Rebuilds each candidate name and compares the whole text rather than parsing digits, so "100005"
// is not taken for id 5 and gives -1. All cached ids count, even those without a row: "100034"
// gives 34.
int idOfStoredName(const std::string& name) {
    for (int id = 0; id < kCacheSize; ++id) {
        if (storedName(id) == name) return id;
    }
    return -1;
}

// The list is separate from the key table, and a key left out of it is reported as needing no
// upload. kLevel and kPowerBottle1 are not in it.
bool isUploadKey(int id) {
    static const std::vector<int> upload = {
        kCoins,   kHammer,      kMagicbar,   kAddstep,          kSupermagic,
        kAddtime, kFlush,       kPower,      kPowerBottle5,     kPowerBottle30,
        kSliver,  kSignInCount, kSignInTime, kSignInCycleStart, kToolSwap};
    return std::find(upload.begin(), upload.end(), id) != upload.end();
}

// Holds exactly the keys that have a legacy name in kRows. A row given a legacy name must be added
// here too, or the migration order won't include it.
const std::vector<int>& migrationOrder() {
    static const std::vector<int> order = {
        kCoins,       kHammer,      kMagicbar, kAddstep,      kSupermagic,    kAddtime,
        kFlush,       kLevel,       kSliver,   kSignInCount,  kSignInTime,    kSignInCycleStart,
        kToolSwap,    kSelectLevel, kPower,    kPowerBottle5, kPowerBottle30, kPowerAnchor,
        kCommentTime, kMusic,       kEffect};
    return order;
}

// The result is 1 to 14, then 38, then 15 to 50 without 22 and 38. Id 34 is included although it
// has no row, so prefKey gives it the defaults.
const std::vector<int>& loadOrder() {
    // Ids in order, but the one-power bottles come right after the thirty-power ones, and the
    // data-format version is read before, on its own.
    static const std::vector<int> order = [] {
        std::vector<int> o;
        for (int id = kCoins; id <= kPowerBottle30; ++id) o.push_back(id);
        o.push_back(kPowerBottle1);
        // The bound is kLastUsedKey, so a new key numbered 51 is loaded only once that constant is
        // raised.
        for (int id = kPowerBottle30 + 1; id <= kLastUsedKey; ++id) {
            // Skipping kPowerBottle1 here keeps it from appearing twice, as it was already added
            // above.
            if (id != kFormatVersion && id != kPowerBottle1) o.push_back(id);
        }
        return o;
    }();
    return order;
}

// Lists each key whose rule in kRows is not Keep, once. The two must be changed together: a key
// given a reset rule but missing here would not be in the order the reset follows. The rule still
// matters for listed keys, since kLaunchCount uses AddHundred and kFirstRunTime uses Now instead
// of the reset value in their rows.
const std::vector<int>& resetOrder() {
    static const std::vector<int> order = {kLevel,
                                           kAddstep,
                                           kAddtime,
                                           kFlush,
                                           kCoins,
                                           kHammer,
                                           kMagicbar,
                                           kSupermagic,
                                           kPowerBottle5,
                                           kPowerBottle30,
                                           kPowerBottle1,
                                           kAccountId,
                                           kPowerAnchor,
                                           kCommentTime,
                                           kOldSignInStamp,
                                           kOldSignInCount,
                                           kClaimStamp,
                                           kClaimCount,
                                           kShareStamp,
                                           kLoginState,
                                           kSliver,
                                           kSignInCount,
                                           kSignInTime,
                                           kSignInCycleStart,
                                           kToolSwap,
                                           kUnlimitedPowerStart,
                                           kNewPlayerPack,
                                           kAskPowerTime,
                                           kLaunchCount,
                                           kPricePoints,
                                           kOfferMarker,
                                           kOfferTime,
                                           kSystemMessageTime,
                                           kStarRewardTarget,
                                           kPowerGiftsToday,
                                           kPowerGiftTime,
                                           kFirstRunTime,
                                           kRateRewardSettled};
    return order;
}

}  // namespace prefs
