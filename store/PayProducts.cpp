// The crediting table of real-money products.
#include "store/PayProducts.h"

namespace {
// Preference keys credited by purchases.
constexpr int kCoins = 1, kHammer = 2, kMagicWand = 3, kAddMoves = 4, kSuperMagic = 5, kAddTime = 6,
              kShuffle = 7, kFivePower = 13, kThirtyPower = 14, kSilver = 28, kSwap = 32;

// Holds the product rows, built on the first call and unchanged afterwards, so pointers into them
// stay valid. The trailing flags are positional: row 119 must spell out false for dailyDiscount to
// reach newPlayerPack. Row 234 has a price but no credits, so being found doesn't imply that
// anything is credited.
const std::vector<PayProduct>& products() {
    static const std::vector<PayProduct> table = {
        {101, 60, {{kCoins, 62}}},
        {102, 180, {{kCoins, 188}}},
        {103, 300, {{kCoins, 340}}},
        {104, 1280, {{kCoins, 1568}}},
        {105, 3280, {{kCoins, 4168}}},
        {111, 81, {{kHammer, 3}}},
        {112, 132, {{kMagicWand, 3}}},
        {113, 160, {{kAddMoves, 5}}},
        {114, 134, {{kSuperMagic, 2}}},
        {115, 140, {{kAddTime, 5}}},
        {116, 83, {{kShuffle, 4}}},
        {117, 30, {{kSilver, 25500}}},
        {118, 150, {{kSilver, 135500}}},
        {119, 19, {{kMagicWand, 1}, {kCoins, 20}, {kSwap, 1}, {kSuperMagic, 1}}, false, true},
        {201, 30, {{kHammer, 1}}},
        {202, 63, {{kMagicWand, 1}}},
        {203, 40, {{kAddMoves, 1}}},
        {204, 96, {{kSuperMagic, 1}}},
        {205, 40, {{kAddTime, 1}}},
        {206, 26, {{kShuffle, 1}}},
        {207, 40, {{kAddMoves, 1}}, true},
        {208, 40, {{kAddTime, 1}}, true},
        {209, 56, {{kSwap, 1}}},
        {231, 15, {{kFivePower, 1}}},
        {232, 90, {{kThirtyPower, 1}}},
        {234, 9, {}},
    };
    return table;
}
}  // namespace

// Scans in table order, so the first of two equal numbers would win. For example, 207 gives price
// 40, one of key 4 and dailyDiscount set, while 110 gives nullptr.
const PayProduct* findPayProduct(int product) {
    for (auto& p : products()) {
        if (p.product == product) return &p;
    }
    return nullptr;
}
