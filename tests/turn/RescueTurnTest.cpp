// A rescue on the last move wins: the wake-up's three seconds are counted, so the level check
// does not open the loss before the animal's goal arrives.
#include <gtest/gtest.h>

#include "tests/turn/TurnBoard.h"

namespace {
// A cat under single blocks in the top row; swapping [0][2] with [1][2] lines up three 1s
// over it. The cat is the only goal.
const TinyLevel kLastMoveCat = {{"1 1 2", "3 4 1", "2 3 4"},
                                {{"moves", "1"},
                                 {"score", "0"},
                                 {"fruit_type1", "0"},
                                 {"one", "221 111 111"},
                                 {"rescue", "BB0 000 000"}}};
}  // namespace

TEST_F(TurnTest, ARescueOnTheLastMoveWins) {
    auto* board = play<TurnBoard>(kLastMoveCat);
    ASSERT_NE(board->getObject(0, 0)->getRescue(), nullptr);
    eng::HeadlessRunner::touchBegan(board->cellPos[0][2]);
    eng::HeadlessRunner::touchEnded(board->cellPos[1][2]);
    ASSERT_TRUE(until([board] { return !board->events.empty(); }));
    EXPECT_EQ(board->events.front(), "win");
}
