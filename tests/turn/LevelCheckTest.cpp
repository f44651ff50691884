// The level check: wins with and without moves left, timed levels, and the loss that waits for
// the third check.
#include <gtest/gtest.h>

#include "tests/turn/TurnBoard.h"

namespace {
using Events = std::vector<std::string>;
}

// The swap meets the goal in both cases, and only the moves left differ. With 1 move none remains,
// so the win opens and levelOver stays false; with 3 moves 2 remain, so the bonus comes first and
// levelOver is set.
TEST_F(TurnTest, AMovesLevelWonOnItsLastMoveOpensTheWinAtOnceAndWithMovesLeftTheBonus) {
    struct Case {
        const char* moves;
        Events events;
        bool levelOver;
        int number;  // levels are read once: each case is a level of its own
    } cases[] = {{"1", {"win"}, false, 100}, {"3", {"bonus"}, true, 101}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        auto* board = play<TurnBoard>(lineLevel({{"moves", c.moves}}), c.number);
        swapTopRow(board);
        ASSERT_TRUE(board->attempt.playerMoved);
        // The result comes from a later check, once the board has played out the swap, so the test
        // waits for the first event.
        ASSERT_TRUE(until([board] { return !board->events.empty(); }));
        EXPECT_EQ(board->events, c.events);
        EXPECT_EQ(board->attempt.levelOver, c.levelOver);
        EXPECT_EQ(board->attempt.levelResult, Attempt::kResultWon);
        EXPECT_TRUE(logged("level won"));
        EXPECT_EQ(board->attempt.goalLeft[0], 0);
    }
}

// No moves and 5 of time make this a timed level, where meeting the goals doesn't end play.
TEST_F(TurnTest, ATimedLevelWithItsGoalsMetPlaysOnUntilTheTimeIsUp) {
    auto* board = play<TurnBoard>(lineLevel({{"moves", "0"}, {"time", "5"}}));
    ASSERT_GT(board->attempt.timeLeft, 0);
    swapTopRow(board);
    // Waits until the turn is fully over. Only then does an empty event list prove that the met
    // goal was passed over, not just unchecked as yet.
    ASSERT_TRUE(until([board] { return board->atRest() && !board->attempt.playerMoved; }));
    EXPECT_EQ(board->attempt.goalLeft[0], 0);
    EXPECT_TRUE(board->events.empty());
    ASSERT_TRUE(until([board] { return board->attempt.timeLeft == 0; }));
    // Gives the level check frames in which to see that the time has reached 0.
    eng::HeadlessRunner::frames(2);
    EXPECT_EQ(board->events, Events{"win"});
    EXPECT_FALSE(board->attempt.levelOver);
    EXPECT_EQ(board->attempt.levelResult, Attempt::kResultWon);
}

TEST_F(TurnTest, ALossOpensOnTheThirdCheckAndAfterAContinueOnTheSecond) {
    // One move against a goal of 10 leaves the goal unmet with nothing left to spend, which is
    // what a loss needs.
    auto* board = play<TurnBoard>(lineLevel({{"moves", "1"}, {"fruit_type1", "10"}}));
    swapTopRow(board);
    ASSERT_TRUE(until([board] { return !board->events.empty(); }));
    EXPECT_EQ(board->events, Events{"loss"});
    EXPECT_EQ(board->spentChecks, 3);
    EXPECT_EQ(board->attempt.levelResult, Attempt::kResultLost);
    EXPECT_TRUE(logged("level lost"));
    EXPECT_EQ(board->attempt.failCounter, 1);
    // A continue brings the board back without moves to spend: the next loss is quicker.
    board->events.clear();
    // Counted afresh, so the number below belongs to the second loss alone. failCounter is
    // deliberately not reset: it stays at 1, and this loss takes 2 checks where the first took 3.
    board->spentChecks = 0;
    board->attempt.resultShown = false;
    board->attempt.playActive = true;
    board->attempt.levelResult = Attempt::kResultNone;
    // The timer opens last, when the flags already describe a board in play with no result.
    board->OpenTimer();
    ASSERT_TRUE(until([board] { return !board->events.empty(); }));
    EXPECT_EQ(board->events, Events{"loss"});
    EXPECT_EQ(board->spentChecks, 2);
}
