// Swaps: refused ones undone, fences bumped, ready-made lines, specials, and the follow-up that
// an accepted swap hands over to.
#include "board/PieceKind.h"
#include "tests/setup/LevelBoardFixture.h"

namespace {

// No swap on this board makes a line.
const std::vector<std::string> kNoMove = {"1 2 3 4", "2 3 4 1", "3 4 1 2", "4 1 2 3"};

void swipe(GameLayer* board, int r1, int c1, int r2, int c2) {
    eng::HeadlessRunner::touchBegan(board->cellPos[r1][c1]);
    eng::HeadlessRunner::touchEnded(board->cellPos[r2][c2]);
}

// Records what an accepted swap hands over, instead of running elimination.
class FollowUpBoard : public GameLayer {
public:
    using GameLayer::eliminateObject;
    void doEliminateOperate() override { calls.push_back("lines"); }
    void doStarPlusStar() override { calls.push_back("star+star"); }
    void doStarPlusFruit() override { calls.push_back("star+fruit"); }
    void doStarPlusSpecial() override { calls.push_back("star+special"); }
    void eliminateObject(int row, int col, int effect, int kind) override {
        calls.push_back("fire " + std::to_string(row) + "," + std::to_string(col) + " " +
                        std::to_string(effect) + "/" + std::to_string(kind));
    }
    std::vector<std::string> calls;
};

}  // namespace

using SwapTest = LevelBoardTest;

TEST_F(SwapTest, RefusedSwapIsUndoneAndCostsNoMove) {
    GameLayer* board = play({kNoMove, {}});
    std::vector<std::string> before = colours(board);
    swipe(board, 0, 0, 0, 1);
    EXPECT_GT(board->attempt.busyCount, 0);
    ASSERT_TRUE(settle(board));
    EXPECT_EQ(board->attempt.movesLeft, 20);
    EXPECT_EQ(colours(board), before);
    EXPECT_FALSE(board->selection.hasSelection);
    EXPECT_EQ(board->cells[0][0]->getElement()->getPosition(), board->cellPos[0][0]);
    EXPECT_EQ(board->cells[0][1]->getElement()->getPosition(), board->cellPos[0][1]);
}

// Swapping (0, 0) with (0, 1) lines up three 1s, unless a fence stands between them.
TEST_F(SwapTest, FenceBumpsTheSwapAndCostsNoMove) {
    const std::vector<std::string> board3 = {"1 2 1 1", "3 4 3 4", "4 3 4 3"};
    struct Case {
        const char* weilan;
        int movesAfter;
    };
    const Case cases[] = {{"4000 0000 0000", 20}, {"0300 0000 0000", 20}, {"0000 0000 0000", 19}};
    int number = 100;
    for (const Case& c : cases) {
        GameLayer* board = play<FollowUpBoard>({board3, {{"weilan", c.weilan}}}, ++number);
        std::vector<std::string> before = colours(board);
        bool fenced = c.movesAfter == 20;
        swipe(board, 0, 0, 0, 1);
        eng::HeadlessRunner::seconds(0.15);
        if (fenced) {
            // The bump reaches 10 points towards the neighbour and comes back.
            float moved =
                board->cells[0][0]->getElement()->getPosition().x - board->cellPos[0][0].x;
            EXPECT_NEAR(moved, 10, 1) << c.weilan;
        }
        ASSERT_TRUE(settle(board));
        EXPECT_EQ(board->attempt.movesLeft, c.movesAfter) << c.weilan;
        if (fenced) {
            EXPECT_EQ(colours(board), before) << c.weilan;
        }
    }
}

// While a designated line stands on the board, any swap of two pieces is accepted.
TEST_F(SwapTest, ReadyMadeLineMakesEverySwapAccepted) {
    struct Case {
        const char* top;
        int movesAfter;
    };
    const Case cases[] = {{"1 1 1 2", 19}, {"1 1 2 2", 20}};
    int number = 100;
    for (const Case& c : cases) {
        TinyLevel level = {{c.top, "3 4 3 4", "4 3 4 3", "3 4 3 4"}, {}};
        GameLayer* board = play<FollowUpBoard>(level, ++number);
        swipe(board, 3, 0, 3, 1);
        ASSERT_TRUE(settle(board));
        EXPECT_EQ(board->attempt.movesLeft, c.movesAfter) << c.top;
    }
}

TEST_F(SwapTest, SpecialsAreAcceptedWithoutALine) {
    GameLayer* board = build({{"s 3 5 1v", "2h 2v 4 1b", "s 6 1 2", "4 5 2 3"}, {}});
    ASSERT_TRUE(board->cells[2][1]->haveWalnut());
    struct Case {
        int r1, c1, r2, c2;
        bool accepted;
    };
    const Case cases[] = {
        {0, 0, 0, 1, true},   // star and fruit
        {1, 0, 1, 1, true},   // two stripes
        {0, 3, 1, 3, true},   // stripe and bomb
        {2, 0, 2, 1, false},  // star and walnut
        {0, 1, 0, 2, false},  // two fruits without a line
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board->CanXiaoChu(c.r1, c.c1, c.r2, c.c2), c.accepted)
            << c.r1 << "," << c.c1 << " with " << c.r2 << "," << c.c2;
    }
}

TEST_F(SwapTest, AcceptedSwapHandsOverByItsPieces) {
    struct Case {
        std::vector<std::string> board;
        int r1, c1, r2, c2;
        std::vector<std::string> calls;
        int starColor, starEffect;
    };
    const Case cases[] = {
        {{"1 2 1 1", "3 4 3 4", "4 3 4 3"}, 0, 0, 0, 1, {"lines"}, 0, 0},
        {{"s 3 5 1", "2 4 4 3", "3 5 2 4"}, 0, 0, 0, 1, {"star+fruit"}, 3, 0},
        {{"s 3v 5 1", "2 4 4 3", "3 5 2 4"}, 0, 0, 0, 1, {"star+special"}, 3, kEffectShu},
        {{"s s 5 1", "2 4 4 3", "3 5 2 4"}, 0, 0, 0, 1, {"star+star"}, 0, 0},
        {{"2h 3b 5 1", "2 4 4 3", "3 5 2 4"}, 0, 0, 0, 1, {"fire 0,1 0/0", "fire 0,0 0/0"}, 0, 0},
        // A walnut has no colour: with a line standing, the star's swap just looks for lines.
        {{"s 6 2 4", "1 1 1 3", "3 5 2 4"}, 0, 0, 0, 1, {"lines"}, 0, 0},
    };
    int number = 100;
    for (const Case& c : cases) {
        auto* board = play<FollowUpBoard>({c.board, {}}, ++number);
        GameObject* other = board->cells[c.r2][c.c2];
        swipe(board, c.r1, c.c1, c.r2, c.c2);
        ASSERT_TRUE(settle(board)) << c.board[0];
        EXPECT_EQ(board->calls, c.calls) << c.board[0];
        EXPECT_EQ(board->attempt.movesLeft, 19) << c.board[0];
        EXPECT_EQ(board->selection.swapRow, c.r2);
        EXPECT_EQ(board->selection.swapCol, c.c2);
        if (c.starColor) {
            EXPECT_EQ(board->selection.starSwapCell, other) << c.board[0];
            EXPECT_TRUE(other->isStar()) << c.board[0];
            EXPECT_EQ(board->selection.starSwapColor, c.starColor) << c.board[0];
            EXPECT_EQ(board->selection.starSwapEffect, c.starEffect) << c.board[0];
        }
    }
}
