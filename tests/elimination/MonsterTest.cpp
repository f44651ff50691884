// Monsters on the real board: the climb and what stops it, the escape from the top row and
// the catch after a continue, and the respawn on the cells that held monsters.
#include <gtest/gtest.h>

#include "engine/platform/headless/HeadlessRunner.h"
#include "tests/elimination/BoardCase.h"

namespace {
class MonsterTest : public BoardCase {
protected:
    void SetUp() override {
        BoardCase::SetUp();
        gravity = false;
        lines = false;
    }
};

struct ClimbCase {
    const char* what;
    Picture before, after;
};

const ClimbCase kClimbs[] = {
    {"changes places with the fruit above", {"1 2 3", "4 M5 1"}, {"1 M5 3", "4 2 1"}},
    {"jumps over a hole to the cell two rows up",
     {"1 2 3", "4 . 1", "2 M5 3"},
     {"1 M5 3", "4 . 1", "2 2 3"}},
    {"stays below a hole in the top row", {"1 . 3", "4 M5 1"}, {"1 . 3", "4 M5 1"}},
    {"stays below a cover", {"1 2#6 3", "4 M5 1"}, {"1 2#6 3", "4 M5 1"}},
    {"stays below a stone", {"1 S 3", "4 M5 1"}, {"1 S 3", "4 M5 1"}},
    {"stays below an empty cell", {"1 _ 3", "4 M5 1"}, {"1 _ 3", "4 M5 1"}},
    {"changes places with a mushroom", {"1 m2 3", "4 M5 1"}, {"1 M5 3", "4 m2 1"}},
};

class Climbs : public MonsterTest, public ::testing::WithParamInterface<ClimbCase> {};
}  // namespace

TEST_P(Climbs, OneRowATurn) {
    const ClimbCase& c = GetParam();
    build(c.before);
    board->objectMonsterOperate();
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(picture(), c.after) << c.what;
    EXPECT_FALSE(board->getEscaped());
}

INSTANTIATE_TEST_SUITE_P(Monsters, Climbs, ::testing::ValuesIn(kClimbs));

// The 0.7 s before the search are counted: no move or turn end comes in between.
TEST_F(MonsterTest, TheBoardStaysBusyUntilTheSearchAfterAJump) {
    lines = true;
    build({"1 2 3", "2 M4 2", "5 3 4"});
    board->objectMonsterOperate();
    eng::HeadlessRunner::seconds(0.6);
    EXPECT_FALSE(board->isIdle());
    EXPECT_EQ(picture()[1], "2 2 2") << "no search yet";
    ASSERT_TRUE(settle(3));
    EXPECT_NE(picture()[1], "2 2 2") << "the line is gone";
}

TEST_F(MonsterTest, AMonsterInTheTopRowEscapesAndIsCaughtAfterAContinue) {
    build({"1 M3 2", "4 5 1"});
    board->objectMonsterOperate();
    EXPECT_TRUE(board->getEscaped());
    EXPECT_TRUE(at(0, 1)->getEscaped());
    EXPECT_EQ(picture()[0], "1 M3 2");
    board->objectMonsterOperate();  // the continue's call
    EXPECT_FALSE(board->getEscaped());
    EXPECT_EQ(picture()[0], "1 3 2") << "a fruit of its colour";
}

// With no monster left, new ones come only where a monster once stood and a fruit stands now.
TEST_F(MonsterTest, RespawnOnlyOnSpawnCellsHoldingAFruit) {
    build({"M1 M2 M4", "4 5 1"});
    at(0, 0)->AddFruit(3, kPieceFruit);
    at(0, 1)->getElement()->removeFromParent();
    at(0, 1)->setFruit(nullptr);
    at(0, 2)->AddFruit(0, kPieceStoneA);
    board->doFillMonsterOperate();
    Picture now = picture();
    EXPECT_EQ(now[0].substr(0, 1), "M");
    EXPECT_EQ(now[0].substr(2), " _ S");
    EXPECT_EQ(now[1], "4 5 1");
}

TEST_F(MonsterTest, NoRespawnWhileAMonsterIsLeft) {
    build({"M1 3", "M2 5"});
    at(0, 0)->AddFruit(3, kPieceFruit);
    board->doFillMonsterOperate();
    EXPECT_EQ(picture(), (Picture{"3 3", "M2 5"}));
}
