// Fur balls on the real board: how hits wear them down, the jump of one ball a turn, and the
// new ball that no hit reaches before it has eaten.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/base/GameRandom.h"
#include "level/ShoujiType.h"
#include "level/pieces/MarkBall.h"
#include "tests/elimination/BoardCase.h"

namespace {
class FurBallTest : public BoardCase {
protected:
    void SetUp() override {
        BoardCase::SetUp();
        gravity = false;
        GameRandom::seed(11);
    }
    // The cells holding a ball, in reading order, as "r,c:kind".
    std::vector<std::string> balls() const {
        std::vector<std::string> out;
        for (int r = 0; r < board->rows; ++r) {
            for (int c = 0; c < board->cols; ++c) {
                int kind = at(r, c) ? at(r, c)->getMarkType() : 0;
                if (MarkBall::isBallKind(kind))
                    out.push_back(std::to_string(r) + "," + std::to_string(c) + ":" +
                                  std::to_string(kind));
            }
        }
        return out;
    }
    int goals() const {
        return int(
            std::count(board->collected.begin(), board->collected.end(), int(ShoujiType::kMaoqiu)));
    }
};

// Hits, each let play out: 'd' direct, 'n' a neighbour's match. Kind 0: destroyed.
struct HitCase {
    int kind;
    const char* hits;
    int after;
};

const HitCase kHits[] = {
    {20, "nnnn", 20}, {20, "d", 21}, {20, "dd", 22}, {20, "ddn", 0}, {20, "ddd", 0},
    {21, "n", 21},    {21, "d", 22}, {21, "dn", 0},  {22, "n", 0},   {22, "d", 0},
};

class BallHits : public FurBallTest, public ::testing::WithParamInterface<HitCase> {};
}  // namespace

TEST_P(BallHits, WearDownAKindAtATime) {
    const HitCase& c = GetParam();
    build({"1 _#" + std::to_string(c.kind) + " 2", "3 4 5"});
    for (const char* h = c.hits; *h; ++h) {
        GameObject* cell = at(0, 1);
        *h == 'd' ? cell->eliminate(kEffectNone, kEliminateChain) : cell->doZhenSui();
        EXPECT_TRUE(settle(2));
    }
    EXPECT_EQ(at(0, 1)->getMarkType(), c.after);
    EXPECT_EQ(goals(), c.after == 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BallHits, ::testing::ValuesIn(kHits));

TEST_F(FurBallTest, HitsWhileAChangePlaysAreIgnored) {
    build({"1 _#20 2"});
    at(0, 1)->eliminate(kEffectNone, kEliminateChain);
    at(0, 1)->eliminate(kEffectNone, kEliminateChain);
    EXPECT_TRUE(settle(2));
    EXPECT_EQ(at(0, 1)->getMarkType(), 21);
}

TEST_F(FurBallTest, ADestroyedBallLeavesAndTheCellRefills) {
    gravity = true;
    build({"1 2 3", "4 _#22 5"});
    at(1, 1)->doZhenSui();
    EXPECT_TRUE(settle(3));
    EXPECT_FALSE(at(1, 1)->haveMark());
    EXPECT_NE(at(1, 1)->getFruit(), nullptr);
}

// However many balls there are, one jumps: its cell empties and the fruit it lands on is eaten.
TEST_F(FurBallTest, OneBallJumpsATurnAndEatsTheFruit) {
    build({"_#20 1 2 3", "_#21 4 5 1", "_#22 2 3 4"});
    std::vector<std::string> before = balls();
    board->objectBallOperate();
    EXPECT_FALSE(board->isIdle());
    EXPECT_TRUE(settle(3));
    std::vector<std::string> after = balls();
    ASSERT_EQ(after.size(), 3u);
    std::vector<std::string> moved, left;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(moved));
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                        std::back_inserter(left));
    ASSERT_EQ(moved.size(), 1u);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(moved[0].substr(moved[0].find(':')), left[0].substr(left[0].find(':')));
    int empty = 0;
    for (const std::string& row : picture()) {
        for (size_t p = 0; (p = row.find('_', p)) != std::string::npos; ++p) ++empty;
    }
    EXPECT_EQ(empty, 4);  // three balls over no fruit, and the cell the ball left
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (at(r, c)->haveMark()) {
                EXPECT_EQ(at(r, c)->getElement(), nullptr);
            }
        }
    }
}

// Raised from the landing: the board is busy and the new ball takes no hit before its birth.
TEST_F(FurBallTest, TheNewBallIsBusyFromItsLanding) {
    build({"_#22 1"});
    board->objectBallOperate();
    ASSERT_EQ(at(0, 1)->getMarkType(), 22);
    EXPECT_FALSE(board->isIdle());
    at(0, 1)->doZhenSui();
    at(0, 1)->eliminate(kEffectNone, kEliminateChain);
    EXPECT_TRUE(settle(3));
    EXPECT_EQ(at(0, 1)->getMarkType(), 22);
    EXPECT_EQ(at(0, 1)->getElement(), nullptr);
    EXPECT_EQ(goals(), 0);
}

TEST_F(FurBallTest, NoFreeFruitNoJump) {
    build({"_#20 1#6 2#11", "_#21 _ W"});
    Picture before = picture();
    board->objectBallOperate();
    EXPECT_TRUE(board->isIdle());
    EXPECT_EQ(picture(), before);
}

TEST_F(FurBallTest, TheTurnEndRunsTheBalls) {
    build({"_#20 1"});
    EXPECT_TRUE(GameObject::s_have_ball_);
    board->doObjectMove();
    EXPECT_TRUE(settle(3));
    EXPECT_EQ(picture(), Picture({"_ _#20"}));
}

// The step chooses among the first 21 balls in reading order: over many draws the 22nd never
// jumps (without the limit it would within these draws, all but surely).
TEST_F(FurBallTest, TheTwentySecondBallNeverJumps) {
    const std::string nine = "_#22 _#22 _#22 _#22 _#22 _#22 _#22 _#22 _#22";
    for (long seed = 1; seed <= 100; ++seed) {
        build({nine, nine, "_#22 _#22 _#22 _#22 1 2 3 4 5"});
        GameRandom::seed(seed);
        board->objectBallOperate();
        ASSERT_TRUE(settle(3));
        ASSERT_EQ(at(2, 3)->getMarkType(), 22) << "seed " << seed;
    }
}
