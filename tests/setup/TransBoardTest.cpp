// Conveyors on the real board built from level files: their looks, one step of contents along
// a closed loop and across the used area, the slides' copies, and a level whose conveyors do
// not close.
#include <gtest/gtest.h>

#include "level/pieces/TransSprite.h"
#include "tests/setup/LevelBoardFixture.h"

namespace {
class TransBoardTest : public LevelBoardTest {
protected:
    // Runs the step and lets it play out.
    static void step(GameLayer* board) {
        board->objectTransOperate();
        EXPECT_FALSE(board->isIdle()) << "the step is counted";
        EXPECT_TRUE(settle(board));
    }
};

// 2 x 2 ring: right, down / up, left; the colours make no line wherever they go.
const TinyLevel kRing = {{"1 2", "3 4"}, {{"trans", "42 13"}}};
}  // namespace

TEST_F(TransBoardTest, ARingMovesEveryContentOneCellAlong) {
    GameLayer* board = build(kRing);
    EXPECT_TRUE(GameObject::s_have_trans_);
    EXPECT_EQ(board->getObject(0, 0)->getTransNextType(), 4);
    step(board);
    EXPECT_EQ(colours(board), (std::vector<std::string>{"31", "42"}));
}

TEST_F(TransBoardTest, ACornerCodedFiveTakesItsWayFromItsNeighbours) {
    // A clockwise ring around a 3 x 3 board whose four corners are coded 5.
    GameLayer* board = build({{"1 2 3", "4 5 1", "2 3 4"}, {{"trans", "545 102 535"}}});
    const int ways[3][3] = {{4, 4, 2}, {1, 0, 2}, {1, 3, 3}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(board->getObject(r, c)->getTransNextType(), ways[r][c]);
    }
    step(board);
    EXPECT_EQ(colours(board), (std::vector<std::string>{"412", "253", "341"}));
}

// Pointing up in the top row: the content goes to the lowest cell of the column (row 2, as
// row 3 is a hole), and comes in as a second slide while a copy leaves upwards.
TEST_F(TransBoardTest, TheTopRowWrapsToTheLowestCellOfItsColumn) {
    GameLayer* board =
        build({{"1 4 5", "2 5 4", "3 4 5", ". 5 4"}, {{"trans", "100 100 100 000"}}});
    const int before = int(board->getLayers().piece->getChildrenCount());
    board->objectTransOperate();
    eng::HeadlessRunner::seconds(0.2);
    EXPECT_EQ(int(board->getLayers().piece->getChildrenCount()), before + 1) << "the copy";
    EXPECT_TRUE(settle(board));
    EXPECT_EQ(int(board->getLayers().piece->getChildrenCount()), before);
    EXPECT_EQ(colours(board), (std::vector<std::string>{"245", "354", "145", ".54"}));
}

TEST_F(TransBoardTest, ConveyorsThatDoNotCloseNeverMove) {
    GameLayer* board = build({{"1 2", "3 4"}, {{"trans", "40 00"}}});
    board->objectTransOperate();
    EXPECT_TRUE(board->isIdle());
    EXPECT_EQ(colours(board), (std::vector<std::string>{"12", "34"}));
}
