// A star combination belongs to the move that made it: the turn ends, and the level check
// counts, only after the star has fired.
#include <gtest/gtest.h>

#include "board/BoardSignals.h"
#include "board/GameObject.h"
#include "tests/turn/TurnBoard.h"

namespace {
// A star in the bottom-left corner beside the only fruit of colour 1; a discolour fruit of
// colour 5 in the top-right corner. Colour 1 is also the goal, so the level cannot be won.
TinyLevel starLevel(const char* moves) {
    return {{"2 3 4 2 5", "3 4 2 3 4", "4 2 3 4 2", "2 3 4 2 3", "s 1 2 3 4"},
            {{"two", "11117 11111 11111 11111 11111"}, {"fruit_type1", "10"}, {"moves", moves}}};
}

// Swaps the star with its fruit and steps until the star, now in the fruit's cell, shakes.
bool swapStarUntilItFires(GameLayer* board) {
    eng::HeadlessRunner::touchBegan(board->cellPos[4][0]);
    eng::HeadlessRunner::touchEnded(board->cellPos[4][1]);
    return eng::HeadlessRunner::runUntil(
        [board] {
            ElementLayer2* star = board->cells[4][1]->getElement();
            return star && star->getActionCount() > 0;
        },
        2);
}
}  // namespace

TEST_F(TurnTest, ADiscolourFruitKeepsItsColourUntilTheStarOfTheMoveHasFired) {
    auto* board = play<TurnBoard>(starLevel("20"));
    GameObject* discolour = board->getObject(0, 4);
    ASSERT_TRUE(discolour->haveDiscolourFruit());
    ASSERT_TRUE(swapStarUntilItFires(board));
    EXPECT_EQ(discolour->getColorValue(), 5);
    EXPECT_FALSE(g_discolour_fruit_change_);
    // The turn ends once the combination is over, and only then the fruit changes.
    ASSERT_TRUE(until([board] { return board->atRest() && !board->attempt.playerMoved; }));
    EXPECT_NE(discolour->getColorValue(), 5);
}

TEST_F(TurnTest, ALastMoveStarSwapLosesOnTheThirdCheckAfterTheStarHasFired) {
    auto* board = play<TurnBoard>(starLevel("1"));
    ASSERT_TRUE(swapStarUntilItFires(board));
    EXPECT_EQ(board->spentChecks, 0);
    ASSERT_TRUE(until([board] { return !board->events.empty(); }));
    EXPECT_EQ(board->events, std::vector<std::string>{"loss"});
    EXPECT_EQ(board->spentChecks, 3);
}
