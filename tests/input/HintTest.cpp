// The possible-move search, the idle hint that shows it, and the reshuffle of a board without
// any move.
#include <set>

#include "tests/setup/LevelBoardFixture.h"

namespace {

// One possible move: (1, 3) down-left into (1, 2) lines up column 2.
const std::vector<std::string> kOneMove = {"1 2 3 4", "2 3 4 1", "3 4 1 2", "4 1 1 3"};
const std::vector<std::string> kNoMove = {"1 2 3 4", "2 3 4 1", "3 4 1 2", "4 1 2 3"};

std::set<std::pair<int, int>> flagged(const GameLayer* board) {
    std::set<std::pair<int, int>> out;
    for (int r = 0; r < GameLayer::kSize; ++r) {
        for (int c = 0; c < GameLayer::kSize; ++c) {
            if (board->cells[r][c] && board->cells[r][c]->isTishiFlag()) out.insert({r, c});
        }
    }
    return out;
}

// Counts the reshuffles the hint asks for instead of shuffling.
class ShuffleCountingBoard : public GameLayer {
public:
    void doRandomPaixu() override { ++shuffles; }
    int shuffles = 0;
};

}  // namespace

using HintTest = LevelBoardTest;

TEST_F(HintTest, SearchFindsTheMoveAndFlagsItsLine) {
    struct Case {
        std::vector<std::string> board;
        bool found;
        std::set<std::pair<int, int>> flags;
    };
    const Case cases[] = {
        {kOneMove, true, {{1, 3}, {2, 2}, {3, 2}}},
        {kNoMove, false, {}},
        // A star beside a fruit, and two stripes side by side, are moves too.
        {{"1 2 3 4", "2 3 4 1", "3 4 1 2", "4 1 s 3"}, true, {{2, 2}, {3, 2}}},
        {{"1 2 3 4", "2 3 4 1", "3 4 1h 2v", "4 1 2 3"}, true, {{2, 2}, {2, 3}}},
        // The first swap lines up a column and a row: the row is shown, rows being searched
        // first, with the cell whose fruit moves into it.
        {{"2 3 4 1", "2 4 1 3", "1 3 2 2", "2 1 1 4"}, true, {{2, 0}, {3, 1}, {3, 2}}},
        // A line already on the board: the first swap breaks it, the second leaves it.
        {{"1 1 1 2", "2 3 4 1", "3 4 2 3", "4 2 3 4"}, true, {{0, 0}, {0, 1}, {0, 2}}},
    };
    int number = 100;
    for (const Case& c : cases) {
        GameLayer* board = build({c.board, {}}, ++number);
        EXPECT_EQ(board->CheckCanXiaochu(false), c.found) << c.board[3];
        EXPECT_TRUE(flagged(board).empty());
        EXPECT_EQ(board->CheckCanXiaochu(true), c.found) << c.board[3];
        EXPECT_EQ(flagged(board), c.flags) << c.board[3];
    }
}

// A fence between the two cells of the only move leaves the board without one.
TEST_F(HintTest, FenceTakesTheMoveAway) {
    GameLayer* board = build({kOneMove, {{"weilan", "0000 0040 0000 0000"}}});
    EXPECT_FALSE(board->CheckCanXiaochu(true));
}

TEST_F(HintTest, SixIdleSecondsShowTheMove) {
    GameLayer* board = play({kOneMove, {}});
    eng::HeadlessRunner::seconds(5.5);
    EXPECT_EQ(board->attempt.hintCounter, 5);
    EXPECT_EQ(board->getHintSprite(0), nullptr);
    eng::HeadlessRunner::seconds(1);
    EXPECT_EQ(board->attempt.hintCounter, 0);
    std::set<std::pair<int, int>> shown;
    for (int k = 0; k < GameLayer::kHintSprites; ++k) {
        eng::Sprite* sprite = board->getHintSprite(k);
        if (!sprite || !sprite->isVisible()) continue;
        for (auto cell : {std::make_pair(1, 3), std::make_pair(2, 2), std::make_pair(3, 2)}) {
            if (sprite->getPosition() == board->cellPos[cell.first][cell.second])
                shown.insert(cell);
        }
    }
    EXPECT_EQ(shown, (std::set<std::pair<int, int>>{{1, 3}, {2, 2}, {3, 2}}));
    EXPECT_TRUE(logged("+++++++++++++ShowCanXiaochu+++++++++++++"));
    board->CloseCanXiaochuEffect(0);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(board->getHintSprite(k)->isVisible());
}

TEST_F(HintTest, BoardWithoutMoveIsReshuffledInsteadOfCounted) {
    auto* board = play<ShuffleCountingBoard>({kNoMove, {}});
    eng::HeadlessRunner::seconds(3.5);
    EXPECT_EQ(board->shuffles, 3);
    EXPECT_EQ(board->attempt.hintCounter, 0);
}

TEST_F(HintTest, TickWaitsForAQuietBoard) {
    struct Case {
        const char* why;
        void (*set)(GameLayer*);
    };
    const Case cases[] = {
        {"rearranging", [](GameLayer* b) { b->attempt.rearranging = true; }},
        {"level over", [](GameLayer* b) { b->attempt.levelOver = true; }},
        {"busy", [](GameLayer* b) { ++b->attempt.busyCount; }},
        {"hint not allowed",
         [](GameLayer* b) {
             // Only the per-frame update allows the hint on an idle board.
             b->CancelTimer();
             b->attempt.hintAllowed = false;
         }},
    };
    int number = 100;
    for (const Case& c : cases) {
        GameLayer* board = play({kOneMove, {}}, ++number);
        c.set(board);
        eng::HeadlessRunner::seconds(2.5);
        EXPECT_EQ(board->attempt.hintCounter, 0) << c.why;
    }
}
