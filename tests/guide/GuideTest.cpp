// The tutorial on the real board: which levels and attempts get one, the guided touches of
// level 1, the preset refill, the end of levels 5 and 16, and what an edited level does to it.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/base/GameGlobals.h"
#include "app/base/ZhuyanLayer.h"
#include "store/GameDao.h"
#include "tests/guide/GuideFixture.h"

namespace {
// Tutorial levels are opened on the real board and driven with simulated touches, while the
// GuideLayer above it is read for its phase, step, shown widgets and holes. Most tests start with
// playGuided() and call waitForStep() after a guided swap. That wait also succeeds when the
// tutorial has ended, so the layer is checked again before it is used. The end of a tutorial shows
// as a null board->attempt.guideLayer. The table tests call static functions and need no board.
bool shows(const GuideLayer* g, const std::string& name) {
    auto names = g->shownNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

TEST(GuideTables, haveGuideListsTheTutorialLevels) {
    for (int level : {1, 2, 3, 4, 5, 6, 16, 22, 24, 135, 142, 198, 226})
        EXPECT_TRUE(GuideLayer::haveGuide(level)) << level;
    for (int level : {-1, 0, 7, 8, 15, 30, 196, 300, 301})
        EXPECT_FALSE(GuideLayer::haveGuide(level)) << level;
}

TEST(GuideTables, getColorAnswersFromTheListOrMinusOne) {
    // Level 1 has six colours, at indices 0 to 5, so 6 is the first index outside its list. A
    // negative index gives -1 too, and so does a level without colours, even one that has a
    // tutorial, such as 5 or 16.
    struct Case {
        int level, index, colour;
    } cases[] = {{1, 0, 1}, {1, 3, 4},  {1, 5, 4},   {1, 6, -1}, {1, -1, -1},
                 {2, 3, 4}, {2, 4, -1}, {3, 2, 4},   {3, 14, 5}, {3, 15, -1},
                 {4, 4, 5}, {5, 0, -1}, {16, 0, -1}, {0, 0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(GuideLayer::getColor(c.level, c.index), c.colour) << c.level << " " << c.index;
}

TEST_F(GuideTest, TheTutorialStartsOnlyWhileTheLevelIsNeitherLostThriceNorWonWithThreeStars) {
    // The rows sit on both sides of each limit: two losses with two stars still start the
    // tutorial, while three losses or three stars alone prevent it. Level 7 has no tutorial, so a
    // clean record does not help.
    struct Case {
        int level, losses, stars;
        bool starts;
    } cases[] = {{1, 0, 0, true},  {1, 2, 2, true},  {1, 3, 0, false},
                 {1, 0, 3, false}, {7, 0, 0, false}, {226, 0, 0, true}};
    for (const Case& c : cases) {
        // The rows share one store. Without emptying it, the row with three stars would inherit
        // the five losses of the two rows before it and no longer test the stars.
        GameDao::GetInstance()->emptyDBdata();
        // A loss is recorded with -1 as the fourth argument, a win with 1.
        for (int i = 0; i < c.losses; ++i)
            GameDao::GetInstance()->updateBestBattle(c.level, 0, 0, -1, 60);
        if (c.stars) GameDao::GetInstance()->updateBestBattle(c.level, 9000, c.stars, 1, 30);
        EXPECT_EQ(GuideLayer::startsOn(c.level), c.starts)
            << c.level << " lost " << c.losses << " stars " << c.stars;
    }
}

TEST_F(GuideTest, OnTheFirstAttemptAtLevelOneItsFirstStepShows) {
    GameLayer* board = playGuided(1);
    GuideLayer* g = guideOf(board);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getPhase(), GuideLayer::Phase::kGuided);
    EXPECT_EQ(g->getStep(), 1);
    EXPECT_TRUE(g->swapA() == (guide::Cell{1, 0}));
    EXPECT_TRUE(g->swapB() == (guide::Cell{1, 1}));
    EXPECT_EQ(g->shownNames(), std::vector<std::string>{"Image_1_1"});
    EXPECT_EQ(g->holes().size(), 4u);
    EXPECT_TRUE(g->getFinger()->isVisible());
    // The swap itself completes this step, so there is no button to wait for.
    EXPECT_EQ(g->okButton(), nullptr);
}

// Touches on level 1's first step: (row, col) of where each touch begins and ends.
TEST_F(GuideTest, OnlyTheGuidedCellsOfLevelOneTakeTouchesAndOnlyTheGuidedSwapReachesTheBoard) {
    struct Touch {
        eng::Vec2 from, to;
    };
    auto at = [](GameLayer* b, int r, int c) { return b->cellPos[r][c]; };
    struct Case {
        const char* name;
        // A function and not a ready list, because cell positions come from the board and each row
        // opens a new one.
        std::function<std::vector<Touch>(GameLayer*)> touches;
        bool swapped;
        bool selected;
    } cases[] = {
        {"a swipe right from (1,0)",
         [&](GameLayer* b) {
             // The drift of 3 upwards does not matter: the larger distance decides the direction.
             return std::vector<Touch>{{at(b, 1, 0), at(b, 1, 0) + eng::Vec2(40, 3)}};
         },
         true, false},
        {"a tap on (1,0), then on (1,1)",
         [&](GameLayer* b) {
             // The first tap selects the cell and the second, on its partner, makes the swap.
             return std::vector<Touch>{{at(b, 1, 0), at(b, 1, 0)}, {at(b, 1, 1), at(b, 1, 1)}};
         },
         true, false},
        {"a swipe left from (1,1)",
         [&](GameLayer* b) {
             // The pair may be swapped from either end.
             return std::vector<Touch>{{at(b, 1, 1), at(b, 1, 1) + eng::Vec2(-40, 0)}};
         },
         true, false},
        {"a swipe down from (1,0)",
         [&](GameLayer* b) {
             // Down is negative y, towards (2,0), which is not the partner. The swap is refused,
             // but the cell where the touch began stays selected.
             return std::vector<Touch>{{at(b, 1, 0), at(b, 1, 0) + eng::Vec2(2, -40)}};
         },
         false, true},
        {"a swipe left off the board from (1,0)",
         [&](GameLayer* b) {
             return std::vector<Touch>{{at(b, 1, 0), at(b, 1, 0) + eng::Vec2(-40, 0)}};
         },
         false, true},
        {"a tap on (2,1), a hole's other cell",
         [&](GameLayer* b) {
             // The cell shows through a hole, yet it is not one of the two to be swapped and so
             // takes no touch.
             return std::vector<Touch>{{at(b, 2, 1), at(b, 2, 1)}};
         },
         false, false},
        {"a tap on (0,0)",
         [&](GameLayer* b) {
             return std::vector<Touch>{{at(b, 0, 0), at(b, 0, 0)}};
         },
         false, false},
        {"a tap between (1,0) and (1,1)",
         [&](GameLayer* b) {
             // Halfway between the two centres neither cell takes the touch.
             eng::Vec2 p = (at(b, 1, 0) + at(b, 1, 1)) * 0.5f;
             return std::vector<Touch>{{p, p}};
         },
         false, false},
    };
    for (const Case& c : cases) {
        GameLayer* board = playGuided(1);
        std::vector<std::string> before = colours(board);
        // A tap is a swipe whose two ends are the same point, so one call serves both kinds of
        // row.
        for (const Touch& t : c.touches(board)) swipe(t.from, t.to);
        GuideLayer* g = guideOf(board);
        ASSERT_NE(g, nullptr) << c.name;
        // kBoard means the guide has handed the swap over and is waiting for the board.
        EXPECT_EQ(g->getPhase() == GuideLayer::Phase::kBoard, c.swapped) << c.name;
        EXPECT_EQ(g->isSelected(), c.selected) << c.name;
        if (!c.swapped) {
            // Half a second gives a swap that wrongly got through time to show in the colours.
            eng::HeadlessRunner::frames(30);
            EXPECT_EQ(colours(board), before) << c.name;
        }
    }
}

TEST_F(GuideTest, LevelOneDropsItsPresetColoursAndWaitsForOkAfterItsThirdStep) {
    GameLayer* board = playGuided(1);
    swipe(board->cellPos[1][0], board->cellPos[1][1]);
    ASSERT_TRUE(waitForStep(board, 2));
    GuideLayer* g = guideOf(board);
    ASSERT_NE(g, nullptr);
    // The three fruits that refill the first match use up entries 0 to 2 of the level's preset
    // colours.
    EXPECT_EQ(board->attempt.spawnCounter, 3);
    // The lowest cell gets the first fruit.
    EXPECT_EQ(board->getObject(2, 1)->getColorValue(), 1);
    EXPECT_EQ(board->getObject(1, 1)->getColorValue(), 2);
    EXPECT_EQ(board->getObject(0, 1)->getColorValue(), 3);
    EXPECT_TRUE(shows(g, "Image_1_2"));
    EXPECT_FALSE(shows(g, "Image_1_1"));
    swipe(board->cellPos[1][5], board->cellPos[1][5] + eng::Vec2(0, -40));
    ASSERT_TRUE(waitForStep(board, 3));
    // The same layer carries the tutorial from step to step, so g stays valid here.
    ASSERT_EQ(guideOf(board), g);
    EXPECT_EQ(board->attempt.spawnCounter, 6);
    std::vector<int> top = {board->getObject(0, 4)->getColorValue(),
                            board->getObject(0, 5)->getColorValue(),
                            board->getObject(0, 6)->getColorValue()};
    // These are entries 3 to 5 of the preset list, dealt from left to right along the top row; the
    // 4 at either end matches getColor(1, 3) and getColor(1, 5).
    EXPECT_EQ(top, (std::vector<int>{4, 2, 4}));
    EXPECT_EQ(g->getPhase(), GuideLayer::Phase::kOk);
    EXPECT_STREQ(g->okButton(), "Button_ok_1");
    EXPECT_EQ(g->rect()[0], 274);
    // Two seconds without a touch show that this step does not end by itself.
    eng::HeadlessRunner::frames(120);
    EXPECT_EQ(guideOf(board), g) << "the last step waits for its button";
    press(eng::ui::seekWidgetByName(g->getRoot(), "Button_ok_1"));
    eng::HeadlessRunner::step();
    EXPECT_EQ(board->attempt.guideLayer, nullptr);
}

TEST_F(GuideTest, LevelFiveEndsItsTutorialOnceTheBoardHasSettled) {
    GameLayer* board = playGuided(5);
    swipe(board->cellPos[2][4], board->cellPos[2][4] + eng::Vec2(0, -40));
    // The guide is still there right after the swap; it goes once the board has finished moving.
    EXPECT_EQ(guideOf(board)->getPhase(), GuideLayer::Phase::kBoard);
    ASSERT_TRUE(settle(board));
    eng::HeadlessRunner::frames(2);
    EXPECT_EQ(board->attempt.guideLayer, nullptr);
    // The pointer could be cleared while the layer stayed in the tree, so the children are
    // searched as well.
    for (eng::Node* child : board->getChildren())
        EXPECT_EQ(dynamic_cast<GuideLayer*>(child), nullptr);
}

TEST_F(GuideTest, LevelSixteenShowsItsSecondStepAndItsOkEndsTheTutorial) {
    GameLayer* board = playGuided(16);
    GuideLayer* g = guideOf(board);
    ASSERT_NE(g, nullptr);
    auto* ok = eng::ui::seekWidgetByName(g->getRoot(), "Button_ok_16");
    EXPECT_TRUE(shows(g, "Button_ok_16")) << "shown, but not wired in the first step";
    // Pressing the button during the first step must change nothing, which is why the same layer
    // is expected next.
    press(ok);
    ASSERT_EQ(guideOf(board), g);
    swipe(board->cellPos[4][4], board->cellPos[4][4] + eng::Vec2(0, -40));
    ASSERT_TRUE(waitForStep(board, 2));
    ASSERT_EQ(guideOf(board), g);
    EXPECT_TRUE(shows(g, "Image_16_2"));
    EXPECT_STREQ(g->okButton(), "Button_ok_16");
    // The same widget as before, which in the second step does end the tutorial.
    press(ok);
    eng::HeadlessRunner::step();
    EXPECT_EQ(board->attempt.guideLayer, nullptr);
}

TEST_F(GuideTest, TheBackKeyDoesNothingUnderTheOverlayAndSkipEndsIt) {
    GameLayer* board = playGuided(1);
    eng::HeadlessRunner::back();
    eng::HeadlessRunner::step();
    // The count is 0 here and 1 at the end of the test: the same key opens a pause layer once the
    // tutorial is gone.
    EXPECT_EQ(ZhuyanLayer::addLayer, 0);
    EXPECT_TRUE(board->isTimerOn());
    GuideLayer* g = guideOf(board);
    press(eng::ui::seekWidgetByName(g->getRoot(), "Button_skip"));
    eng::HeadlessRunner::step();
    EXPECT_EQ(board->attempt.guideLayer, nullptr);
    eng::HeadlessRunner::back();
    EXPECT_EQ(ZhuyanLayer::addLayer, 1) << "without the overlay the back key pauses";
}

TEST_F(GuideTest, LevelTwentyTwoOpensAHoleOverTheTopRowsWalnut) {
    GameLayer* board = playGuided(22);
    GuideLayer* g = guideOf(board);
    ASSERT_NE(g, nullptr);
    // Indexing holes()[0] below relies on there being exactly one.
    ASSERT_EQ(g->holes().size(), 1u);
    EXPECT_EQ(g->holes()[0].row, 0);
    // The column is taken from the hole itself, so the check does not depend on where in the top
    // row the walnut lies.
    EXPECT_TRUE(board->getObject(0, g->holes()[0].col)->haveWalnut());
    EXPECT_STREQ(g->okButton(), "Button_ok_22");
}

// An edited level file: level 1 with a hole where the guided cell should be.
TEST_F(GuideTest, AGuidedCellThatIsAHoleShowsTheStepAndOnlySkipEndsIt) {
    // The "." that opens the second row empties cell (1,0), the cell from which level 1's first
    // swap starts.
    writeLevel({{"1 2 3 1 2 3 1", ". 1 2 3 1 2 3", "2 3 1 2 3 1 2", "3 1 2 3 1 2 3"}, {}}, 1);
    GameLayer* board = playGuided(1);
    GuideLayer* g = guideOf(board);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getPhase(), GuideLayer::Phase::kGuided);
    eng::Vec2 finger = g->getFinger()->getPosition();
    // The finger is placed from the cell's position, which exists even with no fruit in the cell.
    EXPECT_FLOAT_EQ(finger.x, board->cellPos[1][0].x + 40);
    // The swap is tried as a swipe and then as two taps; neither may move the tutorial on.
    swipe(board->cellPos[1][0], board->cellPos[1][1]);
    tap(board->cellPos[1][1]);
    tap(board->cellPos[1][0]);
    EXPECT_EQ(guideOf(board), g);
    EXPECT_NE(g->getPhase(), GuideLayer::Phase::kBoard);
    press(eng::ui::seekWidgetByName(g->getRoot(), "Button_skip"));
    eng::HeadlessRunner::step();
    EXPECT_EQ(board->attempt.guideLayer, nullptr);
}

TEST_F(GuideTest, ATouchWhileTheBoardRefusesTouchesIsSwallowed) {
    GameLayer* board = playGuided(1);
    GuideLayer* g = guideOf(board);
    ASSERT_NE(g, nullptr);
    // While this flag is set the board refuses touches.
    board->attempt.rearranging = true;
    tap(board->cellPos[1][0]);
    EXPECT_FALSE(g->isSelected());
    // Neither layer has a selection, so the touch was dropped and not passed down to the board.
    EXPECT_FALSE(board->selection.hasSelection);
    board->attempt.rearranging = false;
    // The same tap works once the flag is cleared, so it was the flag and not the position that
    // stopped it.
    tap(board->cellPos[1][0]);
    EXPECT_TRUE(g->isSelected());
}

TEST_F(GuideTest, PropsBoughtBeforeTheLevelAreNotAppliedUnderATutorial) {
    struct Case {
        int level;
        bool applied;
    } cases[] = {{1, false}, {7, true}};
    for (const Case& c : cases) {
        g_use_addstep_ = true;  // three more moves bought in the entry dialog
        // playGuided() would not do here, as it waits for a tutorial and level 7 has none.
        GameLayer* board = HeadlessLevel::open<GameLayer>(c.level);
        int moves = board->levelInfo ? board->levelInfo->moves : 0;
        ASSERT_TRUE(waitForPlay(board));
        // Applying the purchase clears the flag, so a flag that is still set means the extra moves
        // were held back.
        EXPECT_EQ(!g_use_addstep_, c.applied) << c.level;
        EXPECT_EQ(board->attempt.movesLeft > moves, c.applied) << c.level;
        EXPECT_EQ(guideOf(board) != nullptr, !c.applied) << c.level;
        // Level 1 leaves the flag set, and as a global it would carry over into whatever runs
        // next.
        g_use_addstep_ = false;
    }
}
