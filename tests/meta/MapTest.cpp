// The level map: pages and gates, the buttons by progress, the range on screen, drags and
// flings, the unlock decisions, the star bar and the power text, and the return from a level.
#include <gtest/gtest.h>

#include "app/LevelScene1.h"
#include "app/base/ZhuyanLayer.h"
#include "board/BoardDialogs.h"
#include "engine/base/Director.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "engine/ui/LoadingBar.h"
#include "platform/GlobalSchedule.h"
#include "screens/meta/AccountLoginSuccLayer.h"
#include "screens/meta/LevelLayer1.h"
#include "screens/meta/StoreLayer.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"
#include "tests/meta/MetaFixture.h"

using eng::HeadlessRunner;

namespace {

// Drives the real map scene on the headless director and checks what it shows and stores. Most
// tests store a current level, open the scene, act through taps, drags, return codes or direct
// calls, and read the result from widgets, keys and ZhuyanLayer::addLayer, which rises while a
// dialog is open or the unlock plays. The level arithmetic, unlock plan, texts and mail helpers
// are static and are tested on plain values. map() goes through LevelScene1::m_pInstance, so
// openMap has to run before it.
class MapTest : public MetaFixture {
protected:
    LevelScene1* openMap(int current) {
        setKey(prefs::kLevel, current);
        freshStage();
        LevelScene1* scene = LevelScene1::create();
        runScene(scene);
        return scene;
    }
    LevelLayer1* map() const { return LevelScene1::m_pInstance->mapLayer(); }
};

TEST_F(MapTest, EachLevelHasItsGateAndPage) {
    // Two pages together hold 21 levels: gates 0 to 7 on the lower page, 8 to 20 on the upper one.
    // Level 311 gives 310 = 14 * 21 + 16, so it is gate 16, on the upper page (index 1) of the
    // fifteenth pair, which is page 30. Level 22 starts the next pair at gate 0.
    const struct {
        int level, gate, pageIndex, page;
    } cases[] = {{1, 0, 0, 1},  {8, 7, 0, 1},    {9, 8, 1, 2},    {21, 20, 1, 2},
                 {22, 0, 0, 3}, {301, 6, 0, 29}, {311, 16, 1, 30}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelLayer1::getGateIndexByLevel(c.level), c.gate) << c.level;
        EXPECT_EQ(LevelLayer1::getPageIndexByLevel(c.level), c.pageIndex) << c.level;
        EXPECT_EQ(LevelLayer1::getPageCountByLevel(c.level), c.page) << c.level;
    }
}

TEST_F(MapTest, ButtonsShowWonCurrentLockedAndLastLevels) {
    // The character at index i holds the stars of level i + 1, so level 1 has none, level 3 has
    // two and level 4 has three. Level 300 lies past the end of the string and counts as won with
    // no star.
    TUserDefault::GetInstance()->setStarString("0123");
    const struct {
        int current, level;
        const char* picture;
        const char* title;
        bool touchable, visible;
    } cases[] = {
        {1, 1, "img/level_btn_curr.png", "1", true, true},
        {1, 2, "img/level_btn_no.png", "2", false, true},
        {12, 1, "img/level_btn_curr.png", "1", true, true},  // won with no star
        {12, 3, "img/level_btn_star2.png", "3", true, true},
        {12, 4, "img/level_btn_star3.png", "4", true, true},
        {12, 12, "img/level_btn_curr.png", "12", true, true},
        {12, 13, "img/level_btn_no.png", "13", false, true},
        {301, 300, "img/level_btn_curr.png", "300", true, true},
        {301, 301, "img/level_btn_last.png", "", false, true},
        {1, 301, "img/level_btn_last.png", "", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " " + std::to_string(c.level));
        openMap(c.current);
        // setGates takes a zero-based level. It puts the page with that level in place first,
        // because the same gate buttons serve many levels and show only the ones set last.
        map()->setGates(c.level - 1);
        const int gate = LevelLayer1::getGateIndexByLevel(c.level);
        eng::ui::Button* button = map()->gateButton(gate);
        EXPECT_EQ(button->getNormalFile(), c.picture);
        EXPECT_EQ(button->getTitleText(), c.title);
        EXPECT_EQ(button->isTouchEnabled(), c.touchable);
        EXPECT_EQ(button->isVisible(), c.visible);
        EXPECT_EQ(map()->gateLevel(gate), c.level);
        // The button's grandparent is the page itself, so this checks that the page was moved to
        // where the level belongs.
        EXPECT_EQ(button->getParent()->getParent()->getPositionY(), MapGeometry::pageY(c.level));
    }
}

TEST_F(MapTest, AboveThePlaceholderAButtonHidesButItsPageStays) {
    openMap(301);
    // Gate 8 is the first gate of the upper page. Levels 282 and 303 are 21 apart and both fall on
    // it, so the same button and page serve both calls below.
    eng::Node* upper = map()->gateButton(8)->getParent()->getParent();
    map()->setGates(281);  // level 282, the upper page of page 28
    const float page28 = upper->getPositionY();
    map()->setGates(302);  // level 303 would be on page 30
    EXPECT_EQ(upper->getPositionY(), page28);
    EXPECT_FALSE(map()->gateButton(8)->isVisible());
}

TEST_F(MapTest, TheMapOpensWithTheCurrentLevelAtThirtyPercent) {
    const struct {
        int current;
        float levelY;
    } cases[] = {{12, 341}, {100, 341}, {1, 150}};  // level 1 cannot scroll below the map
    for (const auto& c : cases) {
        openMap(c.current);
        // Levels 12 and 100 both come to rest at the same height, which shows that the opening
        // scroll follows the level. Level 1 stays at 150 because the map is already at its end.
        EXPECT_NEAR(map()->getDisPostionY(c.current), c.levelY, 0.5f) << c.current;
        auto [first, last] = map()->visibleRange();
        EXPECT_LE(first, c.current);
        EXPECT_GE(last, c.current);
    }
}

TEST_F(MapTest, TheRangeReachesOneLevelBeyondTheScreen) {
    openMap(1);
    const MapGeometry& g = map()->geometry();
    // y is the position of the map layer: 0 shows its bottom and negative values scroll up to
    // lowerBound(). A level's height on screen is y plus its height on the map.
    for (float y : {0.0f, -5000.0f, g.lowerBound()}) {
        auto [first, last] = g.visibleRange(y);
        // A first of 0 means that no level lies below the screen. There is no level 0 to measure,
        // so the lower end is checked only from 1 up.
        if (first > 0) {
            EXPECT_LT(y + g.levelOnMap(first).y, -149);
        }
        // Both ends of the range lie just outside the band from -149 to 1186, while their inner
        // neighbours lie within it. A range one level too wide or too narrow fails one of these
        // checks.
        EXPECT_GE(y + g.levelOnMap(first + 1).y, -149);
        EXPECT_LE(y + g.levelOnMap(last - 1).y, 1186);
        EXPECT_GT(y + g.levelOnMap(last).y, 1186);
    }
    EXPECT_EQ(g.visibleRange(0).first, 0);
}

TEST_F(MapTest, QuickLongDragsFlingAndTheRestStop) {
    // Speed is distance per second: 100 in 200 ms gives 500, and 100 in 499 ms gives 200.4. A drag
    // of 500 ms or longer, or of 20 or less either way, gives 0, and so does a duration of 0 ms,
    // which could not be divided by. The sign follows the drag, so -21 in 200 ms gives -105.
    const struct {
        double ms;
        float distance, speed;
    } cases[] = {{200, 100, 500}, {499, 100, 200.4f}, {500, 100, 0},
                 {200, 20, 0},    {200, -21, -105},   {0, 100, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(MapGeometry::flingVelocity(c.ms, c.distance), c.speed, 0.1f)
            << c.ms << " " << c.distance;
    // The share of the speed left falls from all of it at the release to none after 0.8 seconds,
    // so one second of frames is enough for a fling to end.
    EXPECT_EQ(MapGeometry::flingSpeedShare(0), 1);
    EXPECT_EQ(MapGeometry::flingSpeedShare(0.8f), 0);
}

TEST_F(MapTest, AFlingCarriesTheMapOnAndADragBeyondTheEndStops) {
    openMap(100);
    const float start = map()->getPositionY();
    HeadlessRunner::touchBegan({320, 600});
    // Six moves of 20 carry the finger down by 120, well over the 20 a fling needs. The frames
    // between them give the drag a duration, since one of 0 ms would not fling.
    for (int i = 1; i <= 6; ++i) {
        HeadlessRunner::step();
        HeadlessRunner::touchMoved({320, 600.0f - 20 * i});
    }
    HeadlessRunner::touchEnded({320, 480});
    EXPECT_TRUE(map()->isFlinging());
    const float released = map()->getPositionY();
    EXPECT_EQ(released, start - 120);
    HeadlessRunner::seconds(1.0);
    EXPECT_FALSE(map()->isFlinging());
    EXPECT_LT(map()->getPositionY(), released - 100);

    HeadlessRunner::touchBegan({320, 600});
    HeadlessRunner::touchMoved({320, 600 + 100000});  // far beyond the bottom of the map
    const float held = map()->getPositionY();
    EXPECT_LE(held, 0);
    // Holding for longer than half a second makes the drag too slow to fling, so the map has to
    // stay where the end stopped it.
    HeadlessRunner::seconds(0.6);
    HeadlessRunner::touchEnded({320, 600 + 100000});
    EXPECT_EQ(map()->getPositionY(), held);
}

TEST_F(MapTest, UnlockDecisions) {
    // A plan unlocks only when the level played was the current one and progress has moved past
    // it. Level 21 ends a group of 21, so its lock opens and the rest waits 1.5 seconds; level 20
    // ends none, so nothing waits. Level 300 is the last one that can be played, which sets
    // allDone.
    const struct {
        int played, current;
        bool playedCurrent, unlock, lock;
        float delay;
        bool allDone;
    } cases[] = {
        {21, 22, true, true, true, 1.5f, false},  // a group completed: the lock opens
        {20, 21, true, true, false, 0, false},
        {5, 9, true, false, false, 0, false},    // an old level: only the re-focus
        {9, 9, true, false, false, 0, false},    // lost
        {8, 9, false, false, false, 0, false},   // it was not the current level then
        {300, 301, true, true, false, 0, true},  // all levels done
    };
    for (const auto& c : cases) {
        UnlockPlan plan = LevelLayer1::unlockPlan(c.played, c.current, c.playedCurrent);
        EXPECT_EQ(plan.unlock, c.unlock) << c.played;
        EXPECT_EQ(plan.openLock, c.lock) << c.played;
        EXPECT_EQ(plan.delay, c.delay) << c.played;
        EXPECT_EQ(plan.allDone, c.allDone) << c.played;
    }
}

TEST_F(MapTest, WinningAGroupsLastLevelOpensTheLockAndMovesTheMarker) {
    openMap(21);
    // The map has scrolled to level 21, so the level's place on the map has to be converted to a
    // place on the screen before the tap.
    HeadlessRunner::tap(map()->convertToWorldSpace(map()->geometry().levelOnMap(21)));
    EXPECT_EQ(key(prefs::kSelectLevel), 21);
    ASSERT_EQ(ZhuyanLayer::addLayer, 1);  // the entry dialog
    HeadlessRunner::back();               // closes it, as a level that was played returns
    HeadlessRunner::step();
    ASSERT_EQ(ZhuyanLayer::addLayer, 0);
    // Progress is stored before the return code arrives, because the map compares the level
    // played, kept in kSelectLevel, with the current level to see that 21 was won.
    setKey(prefs::kLevel, 22);
    BoardDialogs::get().mapReturnCode(4);  // won, back to the map
    EXPECT_EQ(ZhuyanLayer::addLayer, 1);   // touches are held while it plays
    HeadlessRunner::seconds(1.0);
    EXPECT_FALSE(map()->lock()->isVisible());
    const eng::Vec2 target = map()->geometry().levelOnMap(22);
    HeadlessRunner::seconds(8.0);
    EXPECT_EQ(ZhuyanLayer::addLayer, 0);
    EXPECT_NEAR(map()->marker()->getPositionX(), target.x, 0.5f);
    // The marker rests above the button of level 22, at least 67 higher than its centre, so only x
    // is compared for a near match.
    EXPECT_GE(map()->marker()->getPositionY(), target.y + 67);
}

TEST_F(MapTest, LevelsAboveTheCurrentOneAndThePlaceholderAreNeverEntered) {
    openMap(5);
    // With level 5 current, 6 is still locked, 301 is the placeholder, and 0 and -3 are no levels.
    // OnClick has to refuse them itself, since a direct call passes by the buttons' touch state.
    for (int level : {6, 301, 0, -3}) {
        map()->OnClick(level);
        EXPECT_EQ(ZhuyanLayer::addLayer, 0) << level;
    }
    map()->OnClick(5);
    EXPECT_EQ(ZhuyanLayer::addLayer, 1);
    EXPECT_EQ(key(prefs::kSelectLevel), 5);
}

TEST_F(MapTest, FriendsOnLevelsOutsideTheMapCountAtItsEnds) {
    // Levels are clamped to 1 to 301 before counting: 0, 1 and -5 make three at level 1, and 301,
    // 302 and 100000 make three at level 301. No friend is dropped and no index leaves the table.
    auto slots = LevelLayer1::friendsPerLevel({0, 1, 7, 301, 302, 100000, -5});
    EXPECT_EQ(slots[1], 3);
    EXPECT_EQ(slots[7], 1);
    EXPECT_EQ(slots[301], 3);
}

TEST_F(MapTest, StarBarAndPowerTexts) {
    EXPECT_EQ(LevelScene1::starText(450), "450/900");
    EXPECT_EQ(LevelScene1::starPercent(450), 50);
    // The share is rounded down: 899 of 900 is 99.9 percent and gives 99, so the bar is full only
    // when every star is won.
    EXPECT_EQ(LevelScene1::starPercent(899), 99);
    // The clock shows what is left of 3600 seconds: 61 gone leaves 3539, which is 00:58:59. At 0
    // it already shows 00:59:59, so a full hour never appears. From 3601 on the power is shown
    // instead, capped at 100, and the scale goes from 0.9 to 1.
    const struct {
        int64_t since;
        int power;
        const char* text;
        float scale;
    } cases[] = {{0, 40, "00:59:59", 0.9f},  {1, 40, "00:59:59", 0.9f},
                 {61, 40, "00:58:59", 0.9f}, {3600, 40, "00:00:00", 0.9f},
                 {3601, 40, "40/100", 1},    {3601, 130, "100/100", 1}};
    for (const auto& c : cases) {
        float scale = 0;
        EXPECT_EQ(LevelScene1::powerText(c.since, c.power, scale), c.text) << c.since;
        EXPECT_EQ(scale, c.scale) << c.since;
    }
}

TEST_F(MapTest, TheStarTotalSumsTheLevels) {
    // 150 levels with three stars each make 450 of 900, so the bar stands at 50.
    TUserDefault::GetInstance()->setStarString(std::string(150, '3'));
    openMap(151);
    auto* bar = LevelScene1::m_pInstance->widget("ProgressBar_star");
    EXPECT_EQ(static_cast<eng::ui::LoadingBar*>(bar)->getPercent(), 50);
}

TEST_F(MapTest, TheBarButtonsOfLiveDialogsAreShown) {
    openMap(20);
    for (const char* name : {"Button_rank", "Button_caidan", "Button_share", "Button_newgift",
                             "Button_friend", "Button_mail"})
        EXPECT_TRUE(LevelScene1::m_pInstance->widget(name)->isVisible()) << name;
    EXPECT_TRUE(GlobalSchedule::startUpdate);
}

// Both store buttons carry the coins tab's tag; the map is hidden under the store until it
// closes.
TEST_F(MapTest, TheStoreButtonsOpenTheStoreOverTheMap) {
    openMap(20);
    for (const char* name : {"Button_store", "Button_level_gold"}) {
        SCOPED_TRACE(name);
        eng::ui::Widget* button = LevelScene1::m_pInstance->widget(name);
        ASSERT_TRUE(button->isVisible() && button->isEnabled());
        // The tap needs screen coordinates, so the middle of the button is worked out in its own
        // space and then converted.
        eng::Vec2 centre = button->convertToWorldSpace(
            eng::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
        HeadlessRunner::tap(centre);
        HeadlessRunner::step();
        StoreLayer* shop = StoreLayer::m_pInstance;
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->getTab(), StoreLayer::kCoinsTab);
        EXPECT_FALSE(map()->isVisible());
        // The store clears its instance by the next step, so shop must not be used after this
        // call.
        shop->LeaveStore();
        HeadlessRunner::step();
        EXPECT_EQ(StoreLayer::m_pInstance, nullptr);
        EXPECT_TRUE(map()->isVisible());
    }
}

}  // namespace

namespace {

TEST_F(MapTest, TheMailBadgeCountsUnreadInvitationsRequestsAndGifts) {
    auto mail = [](int type, int state, bool deleted) {
        MsgData m;
        m.type = type;
        m.state = state;
        m.deleted = deleted;
        return m;
    };
    // The last two mails repeat types used before them, one with another state and one marked
    // deleted. A count that overlooked either mark would come out above 3.
    EXPECT_EQ(LevelScene1::mailBadgeCount({mail(1, 0, false), mail(2, 0, false), mail(3, 0, false),
                                           mail(4, 0, false), mail(4, 1, false), mail(3, 0, true)}),
              3);
    EXPECT_EQ(LevelScene1::mailBadgeCount({}), 0);
}

TEST_F(MapTest, RobotFriendsAskForPowerAndSendSomeOnceADay) {
    FriendData robot, person;
    robot.userId = 7, robot.type = 2, robot.nickName = "726f626f74";
    person.userId = 8, person.type = 1;
    // The person comes first in the list and yields no mail, so both mails have to come from the
    // friend of type 2. Its nickname is passed on in its stored form.
    auto mails = LevelScene1::robotMessages({person, robot}, 42);
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].type, 3);
    EXPECT_EQ(mails[1].type, 4);
    for (const MsgData& m : mails) {
        EXPECT_EQ(m.fromId, 7);
        EXPECT_EQ(m.toId, 42);
        EXPECT_EQ(m.nickName, "726f626f74");
    }
}

}  // namespace

namespace {

TEST_F(MapTest, ACurrentLevelOutsideTheMapShowsAsItsNearestEnd) {
    // Stored values below 1 show as level 1 and those above 301 as level 301, so a bad key still
    // opens the map at a real place.
    for (auto [stored, shown] : {std::pair{0, 1}, {-7, 1}, {999, 301}}) {
        openMap(stored);
        EXPECT_EQ(LevelLayer1::currentLevel(), shown) << stored;
        auto [first, last] = map()->visibleRange();
        EXPECT_LE(first, shown) << stored;
        EXPECT_GE(last, shown) << stored;
    }
}

TEST_F(MapTest, AButtonWhoseTitleIsNoNumberOpensNothing) {
    openMap(3);
    eng::ui::Button* button = map()->gateButton(0);
    // The tap takes its level from the title, and the whole title has to be a number: reading only
    // the leading digit of 1x would open level 1.
    button->setTitleText("1x");
    HeadlessRunner::tap(button->convertToWorldSpace(
        eng::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2)));
    HeadlessRunner::step();
    EXPECT_EQ(ZhuyanLayer::addLayer, 0);
    // The same tap with a proper title opens the dialog, which proves that the first tap did reach
    // the button and was refused because of its title.
    button->setTitleText("1");
    HeadlessRunner::tap(button->convertToWorldSpace(
        eng::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2)));
    EXPECT_EQ(ZhuyanLayer::addLayer, 1);
}

}  // namespace

namespace {

TEST_F(MapTest, BackAfterLevelThreeHundredShowsTheAllDoneDialog) {
    openMap(301);
    // The level played is taken from this key. Together with progress at 301 it is the all-done
    // case of the unlock plan.
    setKey(prefs::kSelectLevel, 300);
    LevelScene1::m_pInstance->backFromLevel(3);
    EXPECT_EQ(ZhuyanLayer::addLayer, 1);
}

}  // namespace

namespace {

TEST_F(MapTest, WinningLevelThreeHundredEndsAtTheAllDoneDialog) {
    openMap(300);
    map()->OnClick(300);
    HeadlessRunner::step();
    // The entry dialog is left open here, so the count is taken as it stands and the check below
    // looks for exactly one layer more.
    int open = ZhuyanLayer::addLayer;  // level 300's entry dialog
    setKey(prefs::kLevel, 301);
    BoardDialogs::get().mapReturnCode(2);
    HeadlessRunner::seconds(8.0);
    EXPECT_EQ(ZhuyanLayer::addLayer, open + 1);  // the dialog, not the entry of level 301
    EXPECT_EQ(key(prefs::kSelectLevel), 300);
}

TEST_F(MapTest, AFreshLoginIsGreetedOnceOnTheMap) {
    // Opening the map uses up the flag, so the second openMap below finds it false and greets
    // nobody.
    AccountLoginSuccLayer::show = true;
    openMap(3);
    EXPECT_FALSE(AccountLoginSuccLayer::show);
    EXPECT_EQ(ZhuyanLayer::addLayer, 1);
    HeadlessRunner::back();
    HeadlessRunner::step();
    EXPECT_EQ(ZhuyanLayer::addLayer, 0);
    openMap(3);
    EXPECT_EQ(ZhuyanLayer::addLayer, 0);
}

}  // namespace

namespace {

// Wherever the map goes, each side cloud is wrapped back into the band around the screen.
TEST_F(MapTest, SideCloudsStayAroundTheScreen) {
    openMap(150);
    const float bound = map()->geometry().lowerBound();
    // The positions include both ends of the map and large jumps between them, so a cloud may have
    // to be wrapped over far more than one screen.
    for (float y : {0.0f, -1000.0f, -17000.0f, bound, -33.0f, bound / 2}) {
        map()->PageMoveD(int(y));
        for (eng::Sprite* cloud : map()->clouds()) {
            // The map's own position is read back instead of using y, because it is where the map
            // really came to rest. Adding half the cloud's height gives its top edge and
            // subtracting it gives the bottom edge.
            const float onScreen = map()->getPositionY() + cloud->getPositionY();
            const float half = cloud->getContentSize().height / 2;
            EXPECT_GE(onScreen + half, -200) << y;
            EXPECT_LE(onScreen - half, 1336) << y;
        }
    }
}

}  // namespace
