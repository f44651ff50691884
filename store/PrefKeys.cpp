// The preference key table.
#include "store/PrefKeys.h"

#include <array>
#include <utility>

namespace prefs {
namespace {
constexpr auto V = ResetRule::Value;
constexpr auto K = ResetRule::Keep;
constexpr auto I = LegacyKind::Integer;
constexpr auto B = LegacyKind::Boolean;

const std::pair<int, PrefKey> kRows[] = {
    {1, {10, V, 10, "gold", I}},  // coins
    {2, {0, V, 0, "hammer", I}},
    {3, {0, V, 0, "magicbar", I}},
    {4, {0, V, 0, "addstep", I}},
    {5, {0, V, 0, "supermagic", I}},
    {6, {0, V, 0, "addtime", I}},
    {7, {0, V, 0, "flush", I}},
    {8, {1, V, 1, "level", I}},        // highest unlocked level
    {9, {1, K, 0, "selectLevel", I}},  // level last selected
    {10, {1, K, 0, "music", B}},
    {11, {1, K, 0, "effect", B}},
    {12, {100, K, 0, "powernum", I}},
    {13, {1, V, 1, "powerbottle5", I}},
    {14, {0, V, 0, "powerbottle30", I}},
    {15, {0, K, 0}},
    {16, {0, V, 0, "powerlastupdatetime", I}},
    {17, {0, V, 0, "getcoint", I}},  // last rate-the-game action
    {18, {0, V, 0}},
    {19, {0, V, 0}},
    {20, {0, V, 0}},
    {21, {0, V, 0}},
    {22, {4, K, 0}},  // data-format version: absent means the plain-key format
    {23, {0, V, 0}},  // server account id
    {24, {0, V, 0}},  // share reward stamp
    {25, {0, K, 0}},  // pending platform call
    {26, {0, K, 0}},  // last version code seen
    {27, {1, V, 1}},  // login state
    {28, {0, V, 0, "sliver", I}},
    {29, {0, V, 0, "qcount", I}},
    {30, {0, V, 0, "qtime", I}},
    {31, {0, V, 0, "qftime", I}},
    {32, {0, V, 0, "toolswap", I}},
    {33, {2, K, 0}},  // preferred payment method
    {35, {0, V, 0}},
    {36, {0, K, 0}},  // last discounted purchase
    {37, {1, V, 1}},  // new-player pack on offer
    {38, {0, V, 0}},
    {39, {0, V, 0}},
    {40, {0, ResetRule::AddHundred, 0}},  // launch counter
    {41, {0, V, 0}},                      // price points of all purchases
    {42, {0, V, 1}},
    {43, {0, V, 0}},
    {44, {0, V, 0}},
    {45, {0, K, 0}},  // net result
    {46, {0, V, 0}},
    {47, {0, V, 0}},
    {48, {0, V, 0}},
    {49, {0, ResetRule::Now, 0}},  // first-run time
    {50, {1, V, 1}},               // rate reward settled
};

const std::array<PrefKey, kCacheSize>& table() {
    static const std::array<PrefKey, kCacheSize> keys = [] {
        std::array<PrefKey, kCacheSize> t{};
        for (auto& [id, key] : kRows) t[id] = key;
        return t;
    }();
    return keys;
}
}  // namespace

const PrefKey& prefKey(int id) {
    static const PrefKey none;
    return id >= 0 && id < kCacheSize ? table()[id] : none;
}

bool isUploadKey(int id) {
    return (id >= 1 && id <= 7) || (id >= 12 && id <= 14) || (id >= 28 && id <= 32);
}

const std::vector<int>& migrationOrder() {
    static const std::vector<int> order = {1,  2,  3, 4,  5,  6,  7,  8,  28, 29, 30,
                                           31, 32, 9, 12, 13, 14, 16, 17, 10, 11};
    return order;
}

const std::vector<int>& loadOrder() {
    static const std::vector<int> order = [] {
        std::vector<int> o;
        for (int id = 1; id <= 14; ++id) o.push_back(id);
        o.push_back(38);
        for (int id = 15; id <= kLastUsedKey; ++id) {
            if (id != 22 && id != 38) o.push_back(id);
        }
        return o;
    }();
    return order;
}

const std::vector<int>& resetOrder() {
    static const std::vector<int> order = {8,  4,  6,  7,  1,  2,  3,  5,  13, 14, 38, 23, 16,
                                           17, 18, 19, 20, 21, 24, 27, 28, 29, 30, 31, 32, 35,
                                           37, 39, 40, 41, 42, 43, 44, 46, 47, 48, 49, 50};
    return order;
}

}  // namespace prefs
