// The board's state lives in its holders: a retry starts them afresh in one assignment, and
// the board's time comes only from the clock it is handed and the director's steps.
#include <gtest/gtest.h>

#include "platform/clock/DeviceClock.h"
#include "tests/setup/LevelBoardFixture.h"

namespace {
class HandClock : public DeviceClock {
public:
    int64_t now() const override { return t; }
    int64_t t = 1709258400;
};

// Swapping [0][2] with [0][3] lines up three fruits of colour 1 in the top row.
const TinyLevel kLine = {{"1 1 2 1 3", "3 4 5 3 4", "4 5 3 4 5", "5 3 4 5 3"},
                         {{"fruit_type1", "30"}}};
}  // namespace

class HoldersTest : public LevelBoardTest {
protected:
    void SetUp() override {
        LevelBoardTest::SetUp();
        GameLayer::setClock(&clock);
    }
    void TearDown() override {
        GameLayer::setClock(nullptr);
        LevelBoardTest::TearDown();
    }
    HandClock clock;
};

TEST_F(HoldersTest, ARetriedBoardEqualsAFreshlyOpenedOne) {
    GameLayer* played = play(kLine);
    eng::HeadlessRunner::touchBegan(played->cellPos[0][2]);
    eng::HeadlessRunner::touchEnded(played->cellPos[0][3]);
    ASSERT_TRUE(settle(played));
    eng::HeadlessRunner::touchBegan(played->cellPos[3][0]);  // a selection left behind
    ASSERT_NE(played->attempt, Attempt());
    ASSERT_NE(played->selection, Selection());
    played->retain();
    played->Reset();
    GameLayer* fresh = build(kLine);
    EXPECT_TRUE(played->record == fresh->record);
    EXPECT_TRUE(played->record == *fresh->levelInfo);
    EXPECT_TRUE(played->attempt == fresh->attempt);
    EXPECT_TRUE(played->selection == fresh->selection);
    EXPECT_TRUE(fresh->selection == Selection());
    played->release();
}

TEST_F(HoldersTest, ATimedLevelCountsItsTimeByTheDirectorAndItsPlayTimeByTheBoardsClock) {
    GameLayer* board = play({kLine.board, {{"moves", "0"}, {"time", "30"}}});
    ASSERT_EQ(board->attempt.timeLeft, 30);
    eng::HeadlessRunner::seconds(5);
    EXPECT_EQ(board->attempt.timeLeft, 25);
    EXPECT_EQ(board->attempt.attemptSeconds, 0) << "the board's clock stood still";
    for (int second = 0; second < 3; ++second) {
        clock.t += 1;
        eng::HeadlessRunner::step();
    }
    EXPECT_EQ(board->attempt.attemptSeconds, 3);
    EXPECT_EQ(board->attempt.timeLeft, 25) << "three frames are not a second of play";
}
