// Crediting of real-money products: what each adds, its price points and its purchase log.
#include <gtest/gtest.h>

#include <map>

#include "store/PrefKeys.h"
#include "tests/store/StoreFixture.h"

namespace {
// A row is one call of flushPayBack() and all it may change. The test compares the stored values
// and the purchase log before and after the call, so a key missing from deltas must stay as it
// was. Deltas are changes, not totals, because credits pile up from row to row.
struct Purchase {
    int32_t code;
    std::map<int, int32_t> deltas;  // key -> change, key 41 included
    int loggedPrice;                // price points x 10; 0 = no log
};

// The order matters around 207 and 208, which share one discount a day. The first 207 costs 28 and
// uses it up, so the 208 and the second 207 after it cost 40 each.
const std::vector<Purchase> kPurchases = {
    {101, {{prefs::kCoins, 62}, {prefs::kPricePoints, 60}}, 600},
    {102, {{prefs::kCoins, 188}, {prefs::kPricePoints, 180}}, 1800},
    {103, {{prefs::kCoins, 340}, {prefs::kPricePoints, 300}}, 3000},
    {104, {{prefs::kCoins, 1568}, {prefs::kPricePoints, 1280}}, 12800},
    {105, {{prefs::kCoins, 4168}, {prefs::kPricePoints, 3280}}, 32800},
    {111, {{prefs::kHammer, 3}, {prefs::kPricePoints, 81}}, 810},
    {112, {{prefs::kMagicbar, 3}, {prefs::kPricePoints, 132}}, 1320},
    {113, {{prefs::kAddstep, 5}, {prefs::kPricePoints, 160}}, 1600},
    {114, {{prefs::kSupermagic, 2}, {prefs::kPricePoints, 134}}, 1340},
    {115, {{prefs::kAddtime, 5}, {prefs::kPricePoints, 140}}, 1400},
    {116, {{prefs::kFlush, 4}, {prefs::kPricePoints, 83}}, 830},
    {117, {{prefs::kSliver, 25500}, {prefs::kPricePoints, 30}}, 300},
    {118, {{prefs::kSliver, 135500}, {prefs::kPricePoints, 150}}, 1500},
    {119,
     {{prefs::kMagicbar, 1},
      {prefs::kCoins, 20},
      {prefs::kToolSwap, 1},
      {prefs::kSupermagic, 1},
      {prefs::kNewPlayerPack, -1},
      {prefs::kPricePoints, 19}},
     190},
    {201, {{prefs::kHammer, 1}, {prefs::kPricePoints, 30}}, 300},
    {202, {{prefs::kMagicbar, 1}, {prefs::kPricePoints, 63}}, 630},
    {203, {{prefs::kAddstep, 1}, {prefs::kPricePoints, 40}}, 400},
    {204, {{prefs::kSupermagic, 1}, {prefs::kPricePoints, 96}}, 960},
    {205, {{prefs::kAddtime, 1}, {prefs::kPricePoints, 40}}, 400},
    {206, {{prefs::kFlush, 1}, {prefs::kPricePoints, 26}}, 260},
    {207, {{prefs::kAddstep, 1}, {prefs::kPricePoints, 28}}, 280},  // the day's discount
    {208, {{prefs::kAddtime, 1}, {prefs::kPricePoints, 40}}, 400},  // discount already used today
    {207, {{prefs::kAddstep, 1}, {prefs::kPricePoints, 40}}, 400},
    {209, {{prefs::kToolSwap, 1}, {prefs::kPricePoints, 56}}, 560},
    {231, {{prefs::kPowerBottle5, 1}, {prefs::kPricePoints, 15}}, 150},
    {232, {{prefs::kPowerBottle30, 1}, {prefs::kPricePoints, 90}}, 900},
    {234, {{prefs::kPricePoints, 9}}, 90},
    {999, {}, 9999990},                     // not a product: logged, nothing credited
    {TUserDefault::kCallUpFailure, {}, 0},  // failed purchase
    {TUserDefault::kCallUpSuccess,
     {{prefs::kCoins, 62}, {prefs::kPricePoints, 60}},
     600},  // pending product 101 (key 25)
};
}  // namespace

using PayBackTest = StoreTest;

TEST_F(PayBackTest, EveryProductCreditsItsTableRowAndLogsItsPricePoints) {
    start();
    // Set once for the last two rows. The failed call comes first and must leave this value alone,
    // since the success row still has to find product 101 in it; that row may not change it
    // either.
    prefs()->setIntegerForKey(prefs::kPendingCall, 10101 * 10 + 3);
    for (const Purchase& p : kPurchases) {
        auto before = values();
        // Emptying the outbox leaves just this product's entry to compare.
        outbox_.buyprops.clear();
        prefs()->flushPayBack(p.code);
        auto after = values();
        for (int id = 1; id <= 50; ++id) {
            if (id == 36) continue;  // the discount stamp, checked below
            auto it = p.deltas.find(id);
            // A key without an entry is expected to change by 0, which catches a credit given to
            // the wrong item.
            EXPECT_EQ(after[id] - before[id], it == p.deltas.end() ? 0 : it->second)
                << "product " << p.code << ", key " << id;
        }
        std::vector<std::array<int, 4>> logs;
        // A successful pending call is logged under the product it stands for, 101, not under its
        // own code.
        int product = p.code == TUserDefault::kCallUpSuccess ? 101 : p.code;
        // With a price of 0 the expected list stays empty, so a failed purchase that wrote a log
        // would be caught. Product 999 is the reverse: it has a log but no deltas.
        if (p.loggedPrice) logs.push_back({p.loggedPrice, 1, 1, product});
        EXPECT_EQ(outbox_.buyprops, logs) << "product " << p.code;
    }
    // 28800 seconds are the eight hours of UTC+8. The clock stands still during the loop, so the
    // expected stamp can be worked out afterwards.
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kDiscountStamp), clock_.t + 28800)
        << "discount marked as used";
}

TEST_F(PayBackTest, DiscountPriceReturnsTheNextDay) {
    start();
    EXPECT_EQ(prefs()->getPayPrice(207), 28);
    // Buying 208 rather than 207 shows that either product uses up the discount for both.
    prefs()->flushPayBack(208);
    EXPECT_EQ(prefs()->getPayPrice(207), 40);
    // 203 adds the same item as 207 at the full price, which is what 207 goes back to.
    EXPECT_EQ(prefs()->getPayPrice(203), 40);
    clock_.t += kDay;
    // One calendar day later the offer is open again, and 208 gets the same 28 as 207 did.
    EXPECT_EQ(prefs()->getPayPrice(208), 28);
}
