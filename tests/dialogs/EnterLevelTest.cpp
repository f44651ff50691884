// The entry dialog: prop locks, goals, prices against silver, power per origin, the unlimited
// hour, the interstitial, and a level without a valid file.
#include <gtest/gtest.h>

#include "app/base/ZhuyanLayer.h"
#include "board/GameLayer.h"
#include "engine/ui/ImageView.h"
#include "screens/level/EnterLevelLayer.h"
#include "screens/meta/PowerLayer.h"
#include "screens/meta/StoreLayer.h"
#include "tests/dialogs/DialogFixture.h"

namespace {

// A three by three board with a score goal and no fruit goals, the default where a test does not
// care about the level itself.
const TinyLevel kPlain = {{"1 2 3", "2 3 1", "3 1 2"}, {{"score", "500"}}};

class EnterLevel : public DialogTest {
protected:
    // The level file is written first because the dialog refuses a level without a valid one; the
    // result is then null.
    EnterLevelLayer* open(int level, int origin, const TinyLevel& file = kPlain) {
        writeLevel(file, level);
        return EnterLevelLayer::open(scene(), level, origin);
    }
    // Runs until the start has gone through (the lightning takes under a second). A dialog
    // that is read afterwards is retained by the test: a start removes it.
    void start(EnterLevelLayer* dialog) {
        dialog->EnterFunc();
        eng::HeadlessRunner::seconds(1.5);
    }
    static const std::string& picture(EnterLevelLayer* d, const std::string& name) {
        return d->find<eng::ui::ImageView>(name)->getTextureFile();
    }
};

TEST_F(EnterLevel, PropsUnlockByLevelAndStayLockedOnTutorials) {
    // The props open one after another: add step by level 10, refresh by 13, magic by 19. Levels
    // 16 and 226 lock all three although 16 is already past the first two thresholds.
    struct Case {
        int level;
        bool addstep, refresh, magic;  // locked
    } cases[] = {{9, true, true, true},     {10, false, true, true}, {13, false, false, true},
                 {19, false, false, false}, {16, true, true, true},  {226, true, true, true}};
    for (const Case& c : cases) {
        EnterLevelLayer* d = open(c.level, EnterLevelLayer::kFromMap);
        ASSERT_NE(d, nullptr) << c.level;
        EXPECT_EQ(d->isLocked(EnterLevelLayer::kAddstep), c.addstep) << c.level;
        EXPECT_EQ(d->isLocked(EnterLevelLayer::kRefresh), c.refresh) << c.level;
        EXPECT_EQ(d->isLocked(EnterLevelLayer::kMagic), c.magic) << c.level;
        // The lock picture and the touch state are checked against the same flags, so a prop
        // cannot look locked and still be taken, or the reverse.
        EXPECT_EQ(picture(d, "Image_prop_magic") == "img/item_lock.png", c.magic) << c.level;
        EXPECT_EQ(d->find("Button_addstep_down")->isTouchEnabled(), !c.addstep) << c.level;
    }
}

TEST_F(EnterLevel, GoalsStandAroundTheCentreOrTheScoreShows) {
    TinyLevel three = kPlain;
    three.entries = {
        {"score", "500"}, {"fruit_type1", "5"}, {"fruit_type2", "5"}, {"fruit_type3", "5"}};
    EnterLevelLayer* d = open(30, 1, three);
    float centre = d->find("AtlasLabel_score")->getPositionX();
    EXPECT_FALSE(d->find("AtlasLabel_score")->isVisible());
    // Three goals stand 60 points apart around the x of the hidden score label, so the middle one
    // takes its place exactly.
    const float offsets[] = {-60, 0, 60};
    for (int i = 0; i < 3; ++i) {
        auto* goal = d->find("Image_shouji" + std::to_string(i + 1));
        EXPECT_TRUE(goal->isVisible());
        EXPECT_FLOAT_EQ(goal->getPositionX(), centre + offsets[i]);
    }
    EXPECT_FALSE(d->find("Image_shouji4")->isVisible());
    TinyLevel none = kPlain;
    // A fruit goal with the amount 0 does not count as a goal, so the score is shown again.
    none.entries = {{"score", "500"}, {"fruit_type1", "0"}};
    EnterLevelLayer* plain = open(31, 1, none);
    EXPECT_TRUE(plain->find("AtlasLabel_score")->isVisible());
}

TEST_F(EnterLevel, SelectedPropsCostTheirSilverAtTheStart) {
    // Plenty of power, so that silver alone decides whether the start goes through.
    setPower(100);
    // Add step and magic cost 42000 together. One silver less opens the shop on its props tab and
    // takes nothing, not even the price of the one prop that could be paid.
    store()->setIntegerForKeyT(prefs::kSliver, 41999);
    EnterLevelLayer* d = open(20, EnterLevelLayer::kFromPause);
    d->retain();
    d->UseToolAddstep();
    d->UseToolMagic();
    start(d);
    StoreLayer* shop = StoreLayer::m_pInstance;
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getParam(), 116);
    EXPECT_EQ(shop->getTab(), StoreLayer::kPropsTab);
    EXPECT_TRUE(shop->widget("Image_sliver_buzu_tishi")->isVisible());
    shop->LeaveStore();
    eng::HeadlessRunner::step();
    // Back from the shop the dialog must be idle again, or the second start below would have no
    // effect. The two props are still selected, as the full price taken then shows.
    EXPECT_TRUE(d->isIdle());
    EXPECT_EQ(store()->getIntegerForKey(prefs::kSliver), 41999);
    store()->setIntegerForKeyT(prefs::kSliver, 42000);
    start(d);
    EXPECT_TRUE(called("restart 20 logged"));
    EXPECT_EQ(store()->getIntegerForKey(prefs::kSliver), 0);
    // These globals carry the choice over to the board; the prop that was not picked must stay
    // off.
    EXPECT_TRUE(g_use_addstep_ && g_use_magic_ && !g_use_refresh_);
    d->release();
}

TEST_F(EnterLevel, TooLittlePowerOpensThePowerDialogOrGoesBackToTheMap) {
    // A start costs five power, so four is one too few. From origins 1 and 2 the power dialog
    // opens for the same level, while 4 and 5 make a board call with a different code each.
    struct Case {
        int origin;
        int powerMode;  // the power dialog's open mode, 0: no dialog but a board call
        std::string call;
    } cases[] = {{1, PowerLayer::kFromMap, ""},
                 {2, PowerLayer::kFromBoard, ""},
                 {4, 0, "trans 5"},
                 {5, 0, "trans 1"}};
    for (const Case& c : cases) {
        setPower(4);
        calls.clear();
        EnterLevelLayer* d = open(20, c.origin);
        d->retain();
        start(d);
        PowerLayer* power = PowerLayer::m_pInstance;
        if (c.powerMode) {
            ASSERT_NE(power, nullptr) << c.origin;
            EXPECT_EQ(power->getMode(), c.powerMode);
            EXPECT_EQ(power->getLevel(), 20);
            // The power dialog is closed and given a frame to go, because the next case reads the
            // same static instance and may expect it to be null.
            power->BackFunc();
            eng::HeadlessRunner::step();
        } else {
            EXPECT_EQ(power, nullptr) << c.origin;
            EXPECT_TRUE(called(c.call)) << c.origin;
        }
        // A refused start must not take the four that are there.
        EXPECT_EQ(GlobalSchedule::PowerCurrentNum, 4) << c.origin;
        d->release();
    }
}

TEST_F(EnterLevel, FivePowerStartsTheLevelOverTheMap) {
    // Exactly the price of one start: five is enough and leaves 0.
    setPower(5);
    EnterLevelLayer* d = open(20, EnterLevelLayer::kFromMap);
    d->retain();
    start(d);
    EXPECT_EQ(GlobalSchedule::PowerCurrentNum, 0);
    EXPECT_NE(GameLayer::m_pInstance, nullptr);
    EXPECT_EQ(store()->getIntegerForKey(prefs::kSelectLevel), 20);
    EXPECT_TRUE(logged("showAd 11"));
    EXPECT_EQ(d->getParent(), nullptr);  // its container went
    d->release();
}

TEST_F(EnterLevel, InsideTheUnlimitedHourTheStartIsImmediateAndFree) {
    // The hour began 3600 seconds ago and still counts, so its last second is included. The free
    // start shows a button of its own.
    store()->setIntegerForKeyT(prefs::kUnlimitedPowerStart, int(clock_.t - 3600));
    setPower(2);  // below 5: nothing is spent in the hour
    EnterLevelLayer* d = open(20, EnterLevelLayer::kFromRetry);
    EXPECT_TRUE(d->find("Button_start2")->isVisible());
    EXPECT_FALSE(d->find("Button_start")->isVisible());
    d->EnterFunc();
    // No frame runs between EnterFunc and this check, so the call has to come from EnterFunc
    // itself. A start that is paid with power needs the wait in start().
    EXPECT_TRUE(called("restart 20"));
    EXPECT_EQ(GlobalSchedule::PowerCurrentNum, 2);
    // Both clocks move together, as the game clock reads the two of them; a dialog opened now
    // shows the ordinary start button.
    advance(1);  // 3601 s after the start the hour is over
    EnterLevelLayer* later = open(20, EnterLevelLayer::kFromRetry);
    EXPECT_TRUE(later->find("Button_start")->isVisible());
}

TEST_F(EnterLevel, InterstitialFromLevelFour) {
    open(3, 1);
    // Checked before level 4 opens, because that dialog writes this very line.
    EXPECT_FALSE(logged("showInter 0"));
    open(4, 1);
    EXPECT_TRUE(logged("showInter 0"));
}

TEST_F(EnterLevel, AFingerPointsAtTheStartOnTheFirstLevelsUntilTheyHaveAStar) {
    EXPECT_NE(open(6, 1)->getChildByName("finger"), nullptr);
    EXPECT_EQ(open(7, 1)->getChildByName("finger"), nullptr);
    // The string holds one digit per level, so its fifth digit gives level 5 a star. Level 6 is
    // the last to get the finger without one.
    store()->setStarString("00001");
    EXPECT_EQ(open(5, 1)->getChildByName("finger"), nullptr);
    store()->setStarString("");
}

TEST_F(EnterLevel, OriginsOnCloseAndBackKey) {
    struct Case {
        int origin;
        const char* call;
    } cases[] = {{2, "timer"}, {4, "trans 3"}, {5, "trans 3"}};
    // Closing and the back key must lead to the same board call. The record is cleared between the
    // two, so that the first cannot satisfy the check of the second.
    for (const Case& c : cases) {
        calls.clear();
        open(20, c.origin)->ExitFunc();
        EXPECT_TRUE(called(c.call)) << c.origin;
        calls.clear();
        EXPECT_FALSE(open(20, c.origin)->backClick());
        EXPECT_TRUE(called(c.call)) << c.origin;
    }
    open(20, 1)->ExitFunc();
    EXPECT_TRUE(logged("map: entry dialog closed"));
}

TEST_F(EnterLevel, NoDialogForABadLevel) {
    // A refused dialog must leave the count of open layers as it was; the last check compares with
    // this value.
    int layers = ZhuyanLayer::addLayer;
    EXPECT_EQ(EnterLevelLayer::open(scene(), 301, 1), nullptr);
    EXPECT_TRUE(logged("level 301 is outside 1 to 300"));
    const TinyLevel tooWide = {{"1 2 3 1 2 3 1 2 3 1"}, {}};  // ten columns: refused
    // Level 250 lies inside the range, so here it is the file that causes the refusal and not the
    // number.
    EXPECT_EQ(open(250, 1, tooWide), nullptr);
    EXPECT_TRUE(logged("level 250 has no valid level file"));
    EXPECT_EQ(ZhuyanLayer::addLayer, layers);
}

TEST_F(EnterLevel, StartButtonWorksThroughTheTouchPath) {
    setPower(10);
    EnterLevelLayer* d = open(20, EnterLevelLayer::kFromNext);
    // The dialog grows in, and a press aims at the centre of the widget, so the test waits until
    // sizes and places are final.
    eng::HeadlessRunner::seconds(1);  // grown to full size
    press(d->find("Button_addstep_down"));
    EXPECT_TRUE(d->isSelected(EnterLevelLayer::kAddstep));
    // The silver arrives only after the prop was picked: picking is free, and the price is taken
    // at the start.
    store()->setIntegerForKeyT(prefs::kSliver, 10000);
    d->retain();
    press(d->find("Button_start"));
    eng::HeadlessRunner::seconds(1.5);
    EXPECT_TRUE(called("restart 20"));
    // Ten power less the five of one start.
    EXPECT_EQ(GlobalSchedule::PowerCurrentNum, 5);
    d->release();
}

}  // namespace
