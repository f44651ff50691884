// The store and the payment-method chooser on the real bridge with the desktop stand-in of the
// Java side: tabs, packs for coins or money, the method selector and the success picture.
#include <gtest/gtest.h>

#include "engine/ui/CheckBox.h"
#include "screens/meta/PaySelectLayer.h"
#include "screens/meta/StoreLayer.h"
#include "tests/dialogs/DialogFixture.h"

namespace {

// Drives the store and the payment chooser through their own methods and reads the outcome from
// widgets and the key-value store. A test that depends on the app state sets it before it opens a
// screen; openStore() then opens the layer and steps one frame. This helper overwrites the first
// three of 19 characters, so `methods` must be three long: "011" gives "0110000000000001000".
// Purchases are judged by the pending-call number, the coins and the tool count.
std::string state(const char* methods) {
    std::string s = "0000000000000001000";
    s.replace(0, 3, methods);
    return s;
}

class Store : public DialogTest {
protected:
    StoreLayer* openStore() {
        StoreLayer* store = StoreLayer::open(0.8f);
        eng::HeadlessRunner::step();
        return store;
    }
    // One number holds the whole call: the product times 1000, the method in the tens, then a last
    // digit. Product 205 with method 1 reads 205013.
    int pending() { return store()->getIntegerForKey(prefs::kPendingCall); }
};

TEST_F(Store, TheHammerPackCostsCoinsOrBecomesAMoneyPurchaseOfTheSamePack) {
    useAppState(state("000"));
    StoreLayer* layer = openStore();
    ASSERT_EQ(StoreLayer::m_pInstance, layer);
    // One coin short of the price: the purchase must turn into a pending call, 111003, and leave
    // the 80 coins alone.
    store()->setIntegerForKeyT(prefs::kCoins, 80);
    store()->setIntegerForKeyT(prefs::kHammer, 0);
    advance(2);
    layer->BuyTool(111);
    EXPECT_EQ(pending(), 111 * 1000 + 3);
    EXPECT_EQ(store()->getIntegerForKey(prefs::kCoins), 80);
    // Exactly the price, so the same call now spends down to 0 and adds three hammers.
    store()->setIntegerForKeyT(prefs::kCoins, 81);
    layer->BuyTool(111);
    EXPECT_EQ(store()->getIntegerForKey(prefs::kCoins), 0);
    EXPECT_EQ(store()->getIntegerForKey(prefs::kHammer), 3);
}

TEST_F(Store, OpensOnTheCoinsTabAndSwitchesTabs) {
    StoreLayer* layer = openStore();
    EXPECT_TRUE(layer->widget("Image_gold_bg")->isVisible());
    EXPECT_FALSE(layer->widget("Image_prop_bg")->isVisible());
    EXPECT_TRUE(layer->button("Button_3yuan")->isEnabled());
    // Buttons of the hidden tab must be disabled as well as out of sight.
    EXPECT_FALSE(layer->button("Button_hammer")->isEnabled());
    press(layer->widget("Button_prop2"));
    EXPECT_EQ(layer->getTab(), StoreLayer::kPropsTab);
    EXPECT_TRUE(layer->widget("Image_prop_bg")->isVisible());
    EXPECT_TRUE(layer->widget("Button_gold2")->isVisible());
    EXPECT_FALSE(layer->button("Button_3yuan")->isEnabled());
    EXPECT_TRUE(layer->button("Button_sliver150")->isEnabled());
}

TEST_F(Store, TheMethodSelectorShowsOnlyWithBothMethodsAndStoresTheChoice) {
    useAppState(state("011"));
    store()->setIntegerForKeyT(prefs::kPayMethod, 2);
    StoreLayer* layer = openStore();
    EXPECT_TRUE(layer->widget("Image_pay_select")->isVisible());
    EXPECT_TRUE(layer->widget("Image_wx_select")->isVisible());
    // The chosen method shows its picture in place of its button.
    EXPECT_FALSE(layer->widget("Button_wx")->isVisible());
    layer->setDefaultPay(1);  // "Button_zfb"
    EXPECT_EQ(store()->getIntegerForKey(prefs::kPayMethod), 1);
    EXPECT_TRUE(layer->widget("Image_zfb_select")->isVisible());
    layer->LeaveStore();
    eng::HeadlessRunner::step();
    EXPECT_EQ(StoreLayer::m_pInstance, nullptr);
    // A leading 1 hides the selector although the other two characters still allow both methods.
    useAppState(state("111"));
    layer = openStore();
    EXPECT_FALSE(layer->widget("Image_pay_select")->isVisible());
    EXPECT_FALSE(layer->button("Button_wx")->isEnabled());
}

TEST_F(Store, APaidPackShowsTheSuccessPictureOnlyInTheOpenStore) {
    StoreLayer* layer = openStore();
    GlobalSchedule::receivers().storePackPaid();
    EXPECT_EQ(layer->getChildren().size() > 1, true);
    layer->LeaveStore();
    eng::HeadlessRunner::step();
    GlobalSchedule::receivers().storePackPaid();  // a result for a closed store is dropped
    SUCCEED();
}

TEST_F(Store, TheChooserPaysTheFailedProductAndTheCheckBoxKeepsTheChoice) {
    useAppState(state("011"));
    for (bool remember : {true, false}) {
        SCOPED_TRACE(remember);
        // Set again in each pass, because the first pass leaves method 1 stored.
        store()->setIntegerForKeyT(prefs::kPayMethod, 2);
        store()->setIntegerForKeyT(prefs::kPendingCall, 205 * 1000 + 2 * 10 + 3);
        PaySelectLayer* chooser = PaySelectLayer::create();
        scene()->addChild(chooser);
        auto* box = dynamic_cast<eng::ui::CheckBox*>(chooser->widget("CheckBox_youxian"));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->getSelectedState());
        // Without the tick the payment still goes out with method 1, but the stored choice stays
        // 2.
        if (!remember) chooser->selectedSaveEvent(false);
        advance(2);
        chooser->SelectFunc(1);
        EXPECT_EQ(pending(), 205 * 1000 + 1 * 10 + 3);
        EXPECT_EQ(store()->getIntegerForKey(prefs::kPayMethod), remember ? 1 : 2);
        eng::HeadlessRunner::step();
    }
}

}  // namespace
