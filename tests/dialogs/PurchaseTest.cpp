// Payment requests, the share channel and the coin-purchase dialog on the real bridge with the
// desktop stand-in of the Java side, the real store and a real "game.db".
#include <gtest/gtest.h>

#include "screens/meta/BuyCoinLayer.h"
#include "screens/meta/PayOrShareSelectLayer.h"
#include "tests/dialogs/DialogFixture.h"

namespace {

// The application state with characters 0 to 2 as given and the network on (character 15).
std::string state(const char* methods) {
    std::string s = "0000000000000001000";
    // `methods` must be exactly three characters long. A shorter or longer text would shift the
    // characters behind it, and with them the share flags at 5 to 9 and the network flag at 15.
    s.replace(0, 3, methods);
    return s;
}

class Purchase : public DialogTest {
protected:
    template <class T>
    static bool holds(eng::Node* node) {
        // The search goes depth first through all descendants. The starting node itself is not
        // tested.
        for (eng::Node* child : node->getChildren()) {
            if (dynamic_cast<T*>(child) || holds<T>(child)) return true;
        }
        return false;
    }
    // The request the bridge recorded: product x 1000 + method x 10 + 3.
    int pending() { return store()->getIntegerForKey(prefs::kPendingCall); }
};

struct MethodCase {
    const char* methods;  // application-state characters 0, 1, 2
    int preferred;        // key 33
    int method;
};

TEST_F(Purchase, APaymentTakesTheMethodTheStateAndThePreferenceAllow) {
    // Method 0 results when character 0 is on or when all three are off. Otherwise characters 1
    // and 2 allow methods 1 and 2, and the preference counts only if both are on: "010" with
    // preference 2 still gives 1.
    const MethodCase cases[] = {
        {"000", 2, 0},
        {"011", 1, 1},
        {"011", 2, 2},
        {"010", 2, 1},
        {"001", 1, 2},
        {"111", 1, 0},
        {"100", 2, 0},
        // A preference that is neither method reads as the default one: a payment, never a share.
        {"011", 0, 2},
        {"011", 7, 2}};
    for (const MethodCase& c : cases) {
        SCOPED_TRACE(std::string(c.methods) + " key33=" + std::to_string(c.preferred));
        useAppState(state(c.methods));
        store()->setIntegerForKeyT(prefs::kPayMethod, c.preferred);
        advance(2);  // past the bridge's guard against double taps
        EXPECT_TRUE(PayOrShareSelectLayer::initPay(201));
        // For "011" with preference 2 this is 201 x 1000 + 2 x 10 + 3 = 201023.
        EXPECT_EQ(pending(), 201 * 1000 + c.method * 10 + 3);
        EXPECT_EQ(PayOrShareSelectLayer::pay_type, 201);
        // Starting a payment resets the share type to -1, so that just one of the two is pending;
        // a share does the reverse below.
        EXPECT_EQ(PayOrShareSelectLayer::share_type, -1);
    }
}

TEST_F(Purchase, AShareTakesTheSingleChannelOrLeavesTheChoiceToThePlayer) {
    // A single flag among characters 5 to 8 gives its own position as the channel. Two of them, or
    // none, give -1, and character 9 wins over the others: "11011" gives 9.
    const struct {
        const char* flags;  // characters 5 to 9
        int channel;
    } cases[] = {{"00000", -1}, {"10010", -1}, {"00010", 8}, {"01000", 6},
                 {"10000", 5},  {"11011", 9},  {"00001", 9}};
    for (auto c : cases) {
        std::string s = state("000");
        s.replace(5, 5, c.flags);
        EXPECT_EQ(PayOrShareSelectLayer::shareChannel(s), c.channel) << c.flags;
    }
    // Two channels are on, so initShare() cannot decide and returns false, but it has already
    // noted what is to be shared.
    useAppState(state("000").replace(5, 5, "10010"));
    EXPECT_FALSE(PayOrShareSelectLayer::initShare(1003));
    EXPECT_EQ(PayOrShareSelectLayer::share_type, 1003);
    EXPECT_EQ(PayOrShareSelectLayer::pay_type, -1);
}

TEST_F(Purchase, UnitPricesOfTheCoinDialog) {
    const std::pair<int, int> prices[] = {{201, 30}, {202, 63},   {203, 40},  {204, 96},
                                          {205, 40}, {206, 26},   {209, 56},  {231, 15},
                                          {232, 90}, {207, 1000}, {220, 1000}};
    for (auto [product, price] : prices) EXPECT_EQ(BuyCoinLayer::unitPrice(product), price);
}

TEST_F(Purchase, NineShufflesCost234CoinsAndAreLoggedAsOnePurchase) {
    store()->setIntegerForKeyT(prefs::kCoins, 300);
    store()->setIntegerForKeyT(prefs::kFlush, 1);
    BuyCoinLayer* dialog = BuyCoinLayer::create();
    scene()->addChild(dialog);
    dialog->InitType(206, 6);
    ASSERT_TRUE(dialog->IsEnoughCoin());
    // The quantity starts at 1 and must not fall below it.
    dialog->DecFunc();
    EXPECT_EQ(dialog->getQuantity(), 1);
    // Twelve presses would lead to 13; the quantity has to stop at 9 and the button has to go off
    // there.
    for (int i = 0; i < 12; ++i) dialog->AddFunc();
    EXPECT_EQ(dialog->getQuantity(), 9);
    EXPECT_FALSE(dialog->button("Button_add1")->isEnabled());
    dialog->BuyCoinFunc();
    // Nine units at 26 coins make 234.
    EXPECT_EQ(store()->getIntegerForKey(prefs::kCoins), 300 - 234);
    EXPECT_EQ(store()->getIntegerForKey(prefs::kFlush), 10);
    // One row covers the whole purchase, with the price per unit and the quantity kept apart.
    EXPECT_EQ(buyRows(), std::vector<std::string>{"price:26;count:9;payType:0;propType:206;"});
}

TEST_F(Purchase, TooFewCoinsShowTheNoticeAndBuyNothing) {
    store()->setIntegerForKeyT(prefs::kCoins, 60);
    BuyCoinLayer* dialog = BuyCoinLayer::create();
    scene()->addChild(dialog);
    dialog->InitType(201, 6);
    dialog->AddFunc();
    dialog->AddFunc();  // 90 coins
    dialog->BuyCoinFunc();
    // 60 coins would pay for two of the three hammers, but the purchase is all or nothing.
    EXPECT_TRUE(dialog->widget("Image_nocoin")->isVisible());
    EXPECT_EQ(store()->getIntegerForKey(prefs::kCoins), 60);
    EXPECT_EQ(store()->getIntegerForKey(prefs::kHammer), 0);
    EXPECT_TRUE(buyRows().empty());
}

TEST_F(Purchase, AHammerWithTooFewCoinsIsBoughtWithMoney) {
    useAppState(state("000"));
    // 29 is one coin below the price of a single hammer, so payment is requested at once; with 30
    // the coin dialog opens instead.
    store()->setIntegerForKeyT(prefs::kCoins, 29);
    advance(2);
    BuyCoinLayer::checkPayWay(201);
    EXPECT_EQ(pending(), 201 * 1000 + 3);
    store()->setIntegerForKeyT(prefs::kCoins, 30);
    BuyCoinLayer::checkPayWay(201);
    eng::HeadlessRunner::step();
    EXPECT_TRUE(holds<BuyCoinLayer>(scene()));
}

}  // namespace
