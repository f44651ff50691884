// Crediting of real-money products: what each adds, its price points and its purchase log.
#include <gtest/gtest.h>

#include <map>

#include "tests/store/StoreFixture.h"

namespace {
struct Purchase {
    int32_t code;
    std::map<int, int32_t> deltas;  // key -> change, key 41 included
    int loggedPrice;                // price points x 10; 0 = no log
};

// Keys: 1 coins, 2 hammer, 3 magic wand, 4 add-moves, 5 super magic, 6 add-time, 7 shuffle,
// 13 / 14 five / thirty-power bottles, 28 silver, 32 swap, 37 new-player pack, 41 price points.
const std::vector<Purchase> kPurchases = {
    {101, {{1, 62}, {41, 60}}, 600},
    {102, {{1, 188}, {41, 180}}, 1800},
    {103, {{1, 340}, {41, 300}}, 3000},
    {104, {{1, 1568}, {41, 1280}}, 12800},
    {105, {{1, 4168}, {41, 3280}}, 32800},
    {111, {{2, 3}, {41, 81}}, 810},
    {112, {{3, 3}, {41, 132}}, 1320},
    {113, {{4, 5}, {41, 160}}, 1600},
    {114, {{5, 2}, {41, 134}}, 1340},
    {115, {{6, 5}, {41, 140}}, 1400},
    {116, {{7, 4}, {41, 83}}, 830},
    {117, {{28, 25500}, {41, 30}}, 300},
    {118, {{28, 135500}, {41, 150}}, 1500},
    {119, {{3, 1}, {1, 20}, {32, 1}, {5, 1}, {37, -1}, {41, 19}}, 190},
    {201, {{2, 1}, {41, 30}}, 300},
    {202, {{3, 1}, {41, 63}}, 630},
    {203, {{4, 1}, {41, 40}}, 400},
    {204, {{5, 1}, {41, 96}}, 960},
    {205, {{6, 1}, {41, 40}}, 400},
    {206, {{7, 1}, {41, 26}}, 260},
    {207, {{4, 1}, {41, 28}}, 280},  // the day's discount
    {208, {{6, 1}, {41, 40}}, 400},  // discount already used today
    {207, {{4, 1}, {41, 40}}, 400},
    {209, {{32, 1}, {41, 56}}, 560},
    {231, {{13, 1}, {41, 15}}, 150},
    {232, {{14, 1}, {41, 90}}, 900},
    {234, {{41, 9}}, 90},
    {999, {}, 9999990},                     // not a product: logged, nothing credited
    {TUserDefault::kCallUpFailure, {}, 0},  // failed purchase
    {TUserDefault::kCallUpSuccess, {{1, 62}, {41, 60}}, 600},  // pending product 101 (key 25)
};
}  // namespace

using PayBackTest = StoreTest;

TEST_F(PayBackTest, EveryProductCreditsItsTableRowAndLogsItsPricePoints) {
    start();
    prefs()->setIntegerForKey(25, 10101 * 10 + 3);
    for (const Purchase& p : kPurchases) {
        auto before = values();
        outbox_.buyprops.clear();
        prefs()->flushPayBack(p.code);
        auto after = values();
        for (int id = 1; id <= 50; ++id) {
            if (id == 36) continue;  // the discount stamp, checked below
            auto it = p.deltas.find(id);
            EXPECT_EQ(after[id] - before[id], it == p.deltas.end() ? 0 : it->second)
                << "product " << p.code << ", key " << id;
        }
        std::vector<std::array<int, 4>> logs;
        int product = p.code == TUserDefault::kCallUpSuccess ? 101 : p.code;
        if (p.loggedPrice) logs.push_back({p.loggedPrice, 1, 1, product});
        EXPECT_EQ(outbox_.buyprops, logs) << "product " << p.code;
    }
    EXPECT_EQ(prefs()->getIntegerForKey(36), clock_.t + 28800) << "discount marked as used";
}

TEST_F(PayBackTest, DiscountPriceReturnsTheNextDay) {
    start();
    EXPECT_EQ(prefs()->getPayPrice(207), 28);
    prefs()->flushPayBack(208);
    EXPECT_EQ(prefs()->getPayPrice(207), 40);
    EXPECT_EQ(prefs()->getPayPrice(203), 40);
    clock_.t += kDay;
    EXPECT_EQ(prefs()->getPayPrice(208), 28);
}
