// The end of a turn: obstacle families act in their fixed order, and discolour fruits change
// colour, avoiding lines where they can.
#include <gtest/gtest.h>

#include "board/BoardSignals.h"
#include "board/GameObject.h"
#include "tests/turn/TurnBoard.h"

TEST_F(TurnTest, ObstacleFamiliesActOnceATurnInTheirFixedOrder) {
    auto* board = play<TurnBoard>(lineLevel({{"moves", "5"}, {"fruit_type1", "10"}}));
    // Mushrooms, snakes, clouds and poison leaves, raised in another order than they act.
    GameObject::s_have_mogu_ = GameObject::s_have_mark_snake_ = true;
    GameObject::s_have_cloud_ = GameObject::s_have_duye_ = true;
    eng::HeadlessRunner::frames(30);
    EXPECT_TRUE(board->events.empty()) << "no move, no turn end";
    swapTopRow(board);
    ASSERT_TRUE(until([board] { return board->atRest() && !board->attempt.playerMoved; }));
    EXPECT_EQ(board->events, (std::vector<std::string>{"cloud", "duye", "mogu", "snake"}));
    eng::HeadlessRunner::frames(30);
    EXPECT_EQ(board->events.size(), 4u) << "once a turn";
    EXPECT_TRUE(board->attempt.hintAllowed);
}

namespace {
// The discolour fruit (colour 5) in the middle has a pair of 1, 2, 3 and 4 beside it: every
// other colour makes a line.
const TinyLevel kCornered = {{"4 5 3 1 5", "5 4 3 2 1", "1 1 5 2 2", "2 5 4 1 3", "3 2 4 5 1"},
                             {{"two", "11111 11111 11711 11111 11111"}, {"fruit_type1", "10"}}};
}  // namespace

TEST_F(TurnTest, ADiscolourFruitNeverKeepsItsColourEvenWhenEveryColourMakesALine) {
    for (long seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        GameLayer::setFixedSeed(seed);
        auto* board = play<TurnBoard>(kCornered);
        GameObject* cell = board->getObject(2, 2);
        ASSERT_TRUE(cell->haveDiscolourFruit());
        ASSERT_EQ(cell->getColorValue(), 5);
        board->objectDiscolourFruitOperate();
        int now = cell->getColorValue();
        EXPECT_NE(now, 5);
        EXPECT_GE(now, 1);
        EXPECT_LE(now, 4);
        EXPECT_TRUE(boardSignalRaised());
    }
}

TEST_F(TurnTest, ADiscolourFruitTakesAColourThatMakesNoLineWhenThereIsOne) {
    TinyLevel open = kCornered;
    open.board[2] = "1 4 5 3 2";  // only the column pairs 3 3 and 4 4 remain beside it
    for (long seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        GameLayer::setFixedSeed(seed);
        auto* board = play<TurnBoard>(open);
        GameObject* cell = board->getObject(2, 2);
        board->objectDiscolourFruitOperate();
        int now = cell->getColorValue();
        EXPECT_TRUE(now == 1 || now == 2) << now;
    }
}
