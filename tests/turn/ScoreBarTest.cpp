// The score bar: its percentage of 2.23 times the target, one percent a frame, and the stars
// and praise that follow it.
#include <gtest/gtest.h>

#include "engine/ui/LoadingBar.h"
#include "tests/turn/TurnBoard.h"

TEST(ScoreBar, PercentOfTheFullBarIsWholeAndCapped) {
    struct Case {
        int points, target, percent;
    } cases[] = {{0, 1000, 0},
                 {1404, 1000, 62},
                 {1405, 1000, 63},
                 {2006, 1000, 89},
                 {2007, 1000, 90},
                 {2230, 1000, 100},
                 {9999, 1000, 100},
                 {-5, 1000, 0},
                 // A level without a target score shows a full bar.
                 {0, 0, 100},
                 {50, 0, 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(GameLayer::barPercent(c.points, c.target), c.percent)
            << c.points << "/" << c.target;
    }
}

TEST_F(TurnTest, StarsComeAtTheTargetAnd63And90PercentOfTheBar) {
    struct Case {
        int score, stars;
    } cases[] = {{999, 0}, {1000, 1}, {1404, 1}, {1405, 2}, {2006, 2}, {2007, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // lineLevel puts its own score of 100 in front of these entries, so the test relies on the
        // later entry winning.
        auto* board = play<TurnBoard>(lineLevel({{"score", "1000"}, {"fruit_type1", "10"}}));
        board->attempt.score = c.score;
        // The bar climbs one percent a frame and stops at 100 at the latest, so 110 frames let it
        // settle in each case.
        eng::HeadlessRunner::frames(110);
        EXPECT_EQ(board->attempt.stars, c.stars);
        EXPECT_EQ(board->attempt.progressShown, GameLayer::barPercent(c.score, 1000));
    }
}

TEST_F(TurnTest, AJumpPastTheTopMovesTheBarOnePercentAFrameWithTheStarsOnTheWay) {
    auto* board = play<TurnBoard>(lineLevel({{"score", "1000"}, {"fruit_type1", "10"}}));
    board->attempt.score = 3000;
    // Indexed by the number of stars; -1 marks a count not seen yet, so the loop below keeps the
    // first frame of each count.
    std::vector<int> starAt(4, -1);
    for (int frame = 1; frame <= 100; ++frame) {
        eng::HeadlessRunner::step();
        ASSERT_EQ(board->attempt.progressShown, frame);
        if (starAt[board->attempt.stars] < 0) starAt[board->attempt.stars] = frame;
    }
    // The score is above the target at once: the first star comes with the first percent.
    EXPECT_EQ(starAt[1], 1);
    // The loop has asserted that the shown percent equals the frame number, so these frames are
    // also the 63 and 90 percent marks.
    EXPECT_EQ(starAt[2], 63);
    EXPECT_EQ(starAt[3], 90);
    eng::HeadlessRunner::frames(5);
    EXPECT_EQ(board->attempt.progressShown, 100);
    auto* bar = board->hud.get<eng::ui::LoadingBar>("ProgressBar");
    ASSERT_NE(bar, nullptr);
    // The widget's own percent differs from progressShown: the full bar, 100 there, is set to 97
    // here.
    EXPECT_EQ(bar->getPercent(), 97);
    EXPECT_TRUE(board->hud.get("Image_star3_guangmang")->isVisible());
}

TEST_F(TurnTest, TheFirstStarWaitsForAFrameInWhichTheBarMoves) {
    auto* board = play<TurnBoard>(lineLevel({{"score", "1000"}, {"fruit_type1", "10"}}));
    // 990 / 2230 is 44.4 %, and 60 frames are more than the 44 the bar needs to stand still there.
    board->attempt.score = 990;  // 44 % of the full bar
    eng::HeadlessRunner::frames(60);
    ASSERT_EQ(board->attempt.progressShown, 44);
    // 1000 / 2230 is 44.8 %, cut to 44, so the bar has no reason to move although the target is
    // reached.
    board->attempt.score = 1000;  // the target, still 44 %
    eng::HeadlessRunner::frames(5);
    EXPECT_EQ(board->attempt.stars, 0);
    board->attempt.score = 1004;  // 45 %
    eng::HeadlessRunner::step();
    EXPECT_EQ(board->attempt.stars, 1);
}

TEST_F(TurnTest, ALevelWithoutATargetScoreFillsItsBarAndGivesItsStars) {
    auto* board = play<TurnBoard>(lineLevel({{"score", "0"}, {"fruit_type1", "10"}}));
    // Makes sure the 0 has replaced lineLevel's default of 100; with a target of 100 and no points
    // the bar would stay empty.
    ASSERT_EQ(board->levelInfo->score, 0);
    eng::HeadlessRunner::frames(110);
    EXPECT_EQ(board->attempt.progressShown, 100);
    EXPECT_EQ(board->attempt.stars, 3);
    EXPECT_EQ(board->hud.get<eng::ui::LoadingBar>("ProgressBar")->getPercent(), 97);
}
