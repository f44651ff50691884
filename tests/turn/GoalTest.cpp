// Collecting goals: the icon flies to its slot, the count drops, and a slot at 0 takes nothing.
#include <gtest/gtest.h>

#include "level/ShoujiType.h"
#include "tests/turn/TurnBoard.h"

TEST_F(TurnTest, AGoalAtZeroShowsItsTickAndTakesNoFurtherUnit) {
    auto* board = play<TurnBoard>(lineLevel({{"moves", "5"}, {"fruit_type1", "2"}}));
    eng::Vec2 from = board->cellPos[2][2];
    EXPECT_TRUE(board->collectObject(from, 1));
    EXPECT_TRUE(board->collectObject(from, 1));
    EXPECT_EQ(board->attempt.goalLeft[0], 0);
    EXPECT_EQ(board->attempt.busyCount, 2);  // two icons on their way
    ASSERT_TRUE(until([board] { return board->attempt.busyCount == 0; }));
    EXPECT_TRUE(board->hud.get("Image_shouji_tok_1")->isVisible());
    EXPECT_FALSE(board->hud.get("AtlasLabel_shouji_1")->isVisible());
    EXPECT_FALSE(board->collectObject(from, 1));
    EXPECT_EQ(board->attempt.goalLeft[0], 0);
    EXPECT_EQ(board->attempt.busyCount, 0);
}

TEST_F(TurnTest, CollectingLowersTheBoardCountEvenWithoutAGoalOfTheType) {
    auto* board = play<TurnBoard>(lineLevel({{"moves", "5"}}));
    struct Case {
        int type;
        int* counter;
        int before, after;
        bool flies;
    } cases[] = {
        {ShoujiType::kBox, &board->record.boxNum, 2, 1, false},  // no box goal: no icon
        {ShoujiType::kBox, &board->record.boxNum, 0, 0, false},  // nothing left to count
        {ShoujiType::kFruit1 + 1, nullptr, 0, 0, false},         // a colour without a slot
        {0, nullptr, 0, 0, false},
        {25, nullptr, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        if (c.counter) *c.counter = c.before;
        EXPECT_EQ(board->collectObject(board->cellPos[1][1], c.type), c.flies);
        if (c.counter) {
            EXPECT_EQ(*c.counter, c.after);
        }
        EXPECT_EQ(board->attempt.goalLeft[0], 3);
        EXPECT_EQ(board->attempt.busyCount, 0);
    }
}

TEST_F(TurnTest, ACountGoalTakesItsBoardCountWhenTheIconLeavesAndArrives) {
    TinyLevel level = lineLevel({{"moves", "5"}, {"fruit_type1", "0"}, {"box", "1"}});
    level.board[4] = "x x 5 3 4";  // two boxes to clear
    auto* board = play<TurnBoard>(level);
    ASSERT_EQ(board->levelInfo->shoujiType[0], ShoujiType::kBox);
    ASSERT_EQ(board->record.boxNum, 2);
    EXPECT_TRUE(board->collectObject(board->cellPos[4][0], ShoujiType::kBox));
    EXPECT_EQ(board->record.boxNum, 1);
    EXPECT_EQ(board->attempt.goalLeft[0], 1);
    board->record.boxNum = 0;  // the other box went while the icon flew
    ASSERT_TRUE(until([board] { return board->attempt.busyCount == 0; }));
    EXPECT_EQ(board->attempt.goalLeft[0], 0);
    EXPECT_TRUE(board->hud.get("Image_shouji_tok_1")->isVisible());
}
