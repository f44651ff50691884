// Money purchases end to end on a real JVM: the request reaches our Java class, its answer comes
// back through the exported callback from a Java thread of its own, and the credit lands once,
// on the game thread; the scheduler's dispatch then only tells the open screen.
#include <gtest/gtest.h>

#include "screens/meta/BuyCoinLayer.h"
#include "screens/meta/PayOrShareSelectLayer.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"
#include "tests/jni/JniFixture.h"

namespace {

constexpr char kBothMethods[] = "0110000000000001000";

class PurchaseFlow : public JniTest {};

TEST_F(PurchaseFlow, APaidPackIsCreditedOnceOnTheGameThreadAndTheStoreIsTold) {
    recordReceivers();
    setAnswer("getAppState", kBothMethods);
    prefs()->setIntegerForKey(prefs::kPayMethod, 2);
    prefs()->setIntegerForKey(prefs::kHammer, 1);
    ASSERT_TRUE(PayOrShareSelectLayer::initPay(111));
    std::vector<std::string> calls = takeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "buyCoin(8111102)");  // 81 price points, product 111, method 2
    fireFromThread("addCoin", TUserDefault::kCallUpSuccess);
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kHammer), 1);  // not before the game thread steps
    step();
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kHammer), 4);
    tick();
    EXPECT_NE(std::find(events.begin(), events.end(), "store pack"), events.end());
    fireFromThread("addCoin", TUserDefault::kCallUpSuccess);
    step();
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kHammer), 4);
}

TEST_F(PurchaseFlow, AFailedPropPaymentCreditsNothingAndOffersTheOtherMethod) {
    recordReceivers();
    setAnswer("getAppState", kBothMethods);
    prefs()->setIntegerForKey(prefs::kCoins, 10);
    prefs()->setIntegerForKey(prefs::kHammer, 0);
    BuyCoinLayer::checkPayWay(201);  // 10 coins do not buy a hammer: money instead
    std::vector<std::string> calls = takeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "buyCoin(3020102)");
    fireFromThread("addCoin", TUserDefault::kCallUpFailure);
    step();
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kHammer), 0);
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kCoins), 10);
    tick();
    EXPECT_NE(std::find(events.begin(), events.end(), "pay select"), events.end());
}

}  // namespace
