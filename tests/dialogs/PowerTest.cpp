// The power dialog on the real preference store and "game.db": the refill price and its row,
// the bottles, the refill against continue, continue per open mode; and the ask-friends list.
#include <gtest/gtest.h>

#include "engine/ui/LabelAtlas.h"
#include "screens/meta/AskForPowerLayer.h"
#include "screens/meta/PowerLayer.h"
#include "screens/meta/StoreLayer.h"
#include "tests/dialogs/DialogFixture.h"

namespace {

// A small board without equal neighbours in a row or column; the continue test writes it as level
// 20 so that there is a level to start.
const TinyLevel kPlain = {{"1 2 3", "2 3 1", "3 1 2"}, {{"score", "500"}}};

class Power : public DialogTest {
protected:
    // Power is set before the dialog opens so that its first state is built from it, and one frame
    // passes before a test looks at its widgets.
    PowerLayer* openPower(int power, int mode = PowerLayer::kFromMapButton, int level = 1) {
        setPower(power);
        PowerLayer* dialog = PowerLayer::open(scene(), level, mode);
        eng::HeadlessRunner::step();
        return dialog;
    }
    // A widget that does not exist counts as hidden, so a false result alone does not prove that
    // the name is in the layout.
    static bool shown(PowerLayer* d, const char* name) {
        eng::ui::Widget* w = d->widget(name);
        return w && w->isVisible();
    }
    // The recorded request is product x 1000 + method x 10 + 3; 0 means that no payment was asked
    // for.
    int pending() { return store()->getIntegerForKey(prefs::kPendingCall); }
};

TEST_F(Power, AFullRefillCostsTruncatedCoinsAndIsLogged) {
    // The prices follow 1.8 coins per missing point with the fraction dropped: 1 point costs 1
    // (1.8), 50 cost 90 and 100 cost 180. The last case is one coin short of its price.
    const struct {
        int power, coins;
        int price;
        bool bought;
        std::vector<std::string> rows;
    } cases[] = {{99, 10, 1, true, {"price:1;count:1;payType:0;propType:233;"}},
                 {0, 180, 180, true, {"price:180;count:100;payType:0;propType:233;"}},
                 {50, 200, 90, true, {"price:90;count:50;payType:0;propType:233;"}},
                 {0, 179, 180, false, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.power);
        // The purchase table is emptied so that buyRows() holds this case's row alone.
        GameDao::GetInstance()->emptyDBdata();
        store()->setIntegerForKeyT(prefs::kCoins, c.coins);
        PowerLayer* d = openPower(c.power);
        EXPECT_EQ(d->getPrice(), c.price);
        EXPECT_TRUE(shown(d, "Button_coin_buy"));
        EXPECT_FALSE(shown(d, "Button_continue"));
        d->CoinBuyPowerFunc();
        EXPECT_EQ(GlobalSchedule::PowerCurrentNum, c.bought ? 100 : c.power);
        EXPECT_EQ(store()->getIntegerForKey(prefs::kCoins), c.bought ? c.coins - c.price : c.coins);
        // The row carries the price of the whole refill and the points as its count: 50 points are
        // logged as price 90, count 50, not as a price per point.
        EXPECT_EQ(buyRows(), c.rows);
        // Too few coins open the store instead.
        EXPECT_EQ(StoreLayer::m_pInstance != nullptr, !c.bought);
        // The store has to be gone before the next case, because its static instance is what tells
        // whether that case opened it.
        if (StoreLayer::m_pInstance) StoreLayer::m_pInstance->LeaveStore();
        d->BackFunc();
        eng::HeadlessRunner::step();
    }
}

TEST_F(Power, BottlesAddTheirPointsAndTheRefillStaysBelowFive) {
    // The cases cover the cap (90 + 30 gives 100, not 120) and both sides of five points, which is
    // what starting a level costs in the continue test. At 4 the refill stays, at 5 it gives way
    // to continue.
    const struct {
        const char* button;
        int key, power, after;
        bool continueShown;
    } cases[] = {{"Button_power30", prefs::kPowerBottle30, 90, 100, true},
                 {"Button_power1", prefs::kPowerBottle1, 3, 4, false},
                 {"Button_power5", prefs::kPowerBottle5, 0, 5, true},
                 {"Button_power1", prefs::kPowerBottle1, 100, 100, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button + std::to_string(c.power));
        store()->setIntegerForKeyT(c.key, 1);
        PowerLayer* d = openPower(c.power);
        eng::HeadlessRunner::seconds(1.6);  // the dialog has grown to its size
        press(d->widget(c.button));
        EXPECT_EQ(GlobalSchedule::PowerCurrentNum, c.after);
        // At full power the bottle is kept.
        EXPECT_EQ(store()->getIntegerForKey(c.key), c.power == 100 ? 1 : 0);
        // Exactly one of the two buttons may be visible, so both are checked against the same
        // flag.
        EXPECT_EQ(shown(d, "Button_continue"), c.continueShown);
        EXPECT_EQ(shown(d, "Button_coin_buy"), !c.continueShown);
        d->BackFunc();
        eng::HeadlessRunner::step();
        // The bottle refused at full power is still in the store, so the count is cleared instead
        // of being left to the next case.
        store()->setIntegerForKeyT(c.key, 0);
    }
}

TEST_F(Power, AnEmptyFiveOrThirtyBottleIsBoughtAndAnEmptyOneDoesNothing) {
    useAppState("0000000000000001000");
    // All three bottles are empty, so each handler has to choose between buying and doing nothing.
    for (int key : {prefs::kPowerBottle1, prefs::kPowerBottle5, prefs::kPowerBottle30})
        store()->setIntegerForKeyT(key, 0);
    PowerLayer* d = openPower(40);
    // The expected requests are 231003 and 232003, which is method 0 for both products; the
    // one-point bottle asks for nothing.
    const struct {
        void (PowerLayer::*use)();
        int pending;
    } cases[] = {{&PowerLayer::RmbBuy5PowerFunc, 231 * 1000 + 3},
                 {&PowerLayer::RmbBuy30PowerFunc, 232 * 1000 + 3},
                 {&PowerLayer::RmbBuy1PowerFunc, 0}};
    for (const auto& c : cases) {
        // The request is cleared before each use, otherwise the 0 expected for the one-point
        // bottle would be hidden by the thirty bottle's request.
        store()->setIntegerForKeyT(prefs::kPendingCall, 0);
        advance(2);  // past the bridge's guard against double taps
        (d->*c.use)();
        EXPECT_EQ(pending(), c.pending);
        // Asking for a payment must not add any power by itself.
        EXPECT_EQ(GlobalSchedule::PowerCurrentNum, 40);
    }
}

TEST_F(Power, TheRefreshFollowsPowerAndTheNextPoint) {
    PowerLayer* d = openPower(98);
    // 125 seconds should read as "02:05". The value is changed after the dialog has opened, so the
    // label can only get it from the periodic refresh.
    GlobalSchedule::PowerRecoverOnceTime = 125;
    // Slightly more than a second is run so that a refresh once per second is sure to have
    // happened.
    eng::HeadlessRunner::seconds(1.1);
    EXPECT_TRUE(shown(d, "Image_power_add_one_tip"));
    EXPECT_FALSE(shown(d, "Image_power_full_tip"));
    auto* time = dynamic_cast<eng::ui::LabelAtlas*>(d->widget("AtlasLabel_time"));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->getStringValue(), "02:05");
    // 98 + 2 reaches the maximum, at which the next refresh must swap the tips and the buttons
    // without the dialog being opened again.
    GlobalSchedule::updatePowerNum(2);
    eng::HeadlessRunner::seconds(1.1);
    EXPECT_TRUE(shown(d, "Image_power_full_tip"));
    EXPECT_FALSE(shown(d, "Image_power_add_one_tip"));
    EXPECT_TRUE(shown(d, "Button_continue"));
    EXPECT_FALSE(shown(d, "Button_coin_buy"));
    auto* num = dynamic_cast<eng::ui::LabelAtlas*>(d->widget("AtlasLabel_power_num"));
    EXPECT_EQ(num->getStringValue(), "100/100");
    // Asking friends waits for the friend list.
    EXPECT_FALSE(shown(d, "Button_buy_1"));
}

TEST_F(Power, ContinuePlaysTheLevelOfTheOpenMode) {
    const struct {
        int mode;
        const char* line;  // what the hidden entry dialog's start logs; null: it only closes
    } cases[] = {{PowerLayer::kFromMapButton, nullptr},
                 {PowerLayer::kFromBoard, "enter level 20 from origin 2"},
                 {PowerLayer::kFromMap, "enter level 20 from origin 1"}};
    writeLevel(kPlain, 20);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // "restart 20 logged" from the board case would otherwise still be found in the map case
        // that follows it.
        calls.clear();
        store()->setIntegerForKeyT(prefs::kSelectLevel, 20);
        PowerLayer* d = openPower(100, c.mode, 20);
        d->ContinueFunc();
        // The dialog closes first and the hidden entry dialog starts the level later, so a single
        // frame would not be enough.
        eng::HeadlessRunner::seconds(1.5);
        EXPECT_EQ(PowerLayer::m_pInstance, nullptr);
        // A start costs 5 points, so 100 becomes 95; the mode that only closes leaves the power
        // alone.
        EXPECT_EQ(GlobalSchedule::PowerCurrentNum, c.line ? 95 : 100);
        // The mode that only closes comes first, before any start was logged.
        EXPECT_EQ(logged(c.line ? c.line : "enter level"), c.line != nullptr);
        // Only the start from the board also restarts that board; from the map just the level
        // entry is logged.
        EXPECT_EQ(called("restart 20 logged"), c.mode == PowerLayer::kFromBoard);
    }
}

TEST_F(Power, ClosingFromTheBoardRestartsItsClock) {
    for (int mode : {PowerLayer::kFromBoard, PowerLayer::kFromMap}) {
        calls.clear();
        openPower(50, mode)->BackFunc();
        eng::HeadlessRunner::step();
        // Only a dialog opened from the board restarts the board's clock; the calls are cleared
        // per mode so that the first "timer" cannot serve for the second.
        EXPECT_EQ(called("timer"), mode == PowerLayer::kFromBoard);
        EXPECT_EQ(PowerLayer::m_pInstance, nullptr);
    }
}

class AskPower : public DialogTest {
protected:
    // askedAt is in seconds, on the same clock as getCurrentTime(); 0 stands for a friend who was
    // never asked.
    FriendData friendOf(int id, int askedAt) {
        FriendData f;
        f.userId = id;
        f.getTime = askedAt;
        f.nickName = "6d6179";  // "may"
        return f;
    }
};

TEST_F(AskPower, FriendsAskedTodayAndThePlayerAreLeftOutAndTheFirstSendEarnsABottle) {
    const int64_t now = GlobalSchedule::getCurrentTime();
    store()->setIntegerForKeyT(prefs::kAccountId, 7);
    GameDao* dao = GameDao::GetInstance();
    // The player, never asked, asked today, asked two days ago.
    const int asked[][2] = {{7, 0}, {11, 0}, {12, int(now)}, {13, int(now) - 2 * 86400}};
    // Each friend goes in with time 0 and receives the real time through the update, the way a
    // later request would change a row already there.
    for (const auto& a : asked) {
        dao->insertFriend(friendOf(a[0], 0));
        dao->updateFriendTime(friendOf(a[0], a[1]));
    }
    GameDao::lastDatabaseStep();
    store()->setIntegerForKeyT(prefs::kPowerBottle5, 0);
    AskForPowerLayer* d = AskForPowerLayer::open(scene());
    ASSERT_NE(d, nullptr);
    int filled = 0;
    // A slot without a friend has an index below 0. Of the four rows, 11 and 13 remain: 7 is the
    // player and 12 was asked today.
    for (int slot = 0; slot < AskForPowerLayer::kSlots; ++slot) filled += d->shownIndex(slot) >= 0;
    EXPECT_EQ(filled, 2);
    EXPECT_TRUE(d->isSelected(0));
    // Friends start out selected, so this call switches slot 1 off and the send reaches slot 0
    // alone.
    d->selectFriendFunc(1);  // unselected: not asked
    EXPECT_FALSE(d->isSelected(1));
    d->sendAskFunc();
    EXPECT_EQ(store()->getIntegerForKey(prefs::kPowerBottle5), 1);
    filled = 0;
    for (int slot = 0; slot < AskForPowerLayer::kSlots; ++slot) filled += d->shownIndex(slot) >= 0;
    EXPECT_EQ(filled, 1);  // the friend just asked dropped out
    d->sendAskFunc();      // the same day: no second bottle
    EXPECT_EQ(store()->getIntegerForKey(prefs::kPowerBottle5), 1);
}

TEST_F(AskPower, HeadPicturesFallBackToAStockFace) {
    // The face is the user id modulo 5, plus 1: 12 gives 3, 10 gives 1 and 14 gives 5. An empty
    // address, the text "NULL" and an address without a usable picture all end there.
    EXPECT_EQ(AskForPowerLayer::headPicture(12, ""), "img/rank/3.png");
    EXPECT_EQ(AskForPowerLayer::headPicture(10, "NULL"), "img/rank/1.png");
    EXPECT_EQ(AskForPowerLayer::headPicture(14, "http://h/none.jpg"), "img/rank/5.png");
}

}  // namespace
