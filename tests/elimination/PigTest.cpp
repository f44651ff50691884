// Pigs on the real board: four cells, one creature; hits, stun, healing and death.
#include <gtest/gtest.h>

#include "level/ShoujiType.h"
#include "level/pieces/MarkPig.h"
#include "tests/elimination/BoardCase.h"

namespace {
// '#23' in all four cells of the block; the first in reading order is the anchor.
const Picture kPigBoard = {"_#23 _#23 1", "_#23 _#23 2", "3 4 5"};

class PigTest : public BoardCase {
protected:
    void SetUp() override {
        BoardCase::SetUp();
        gravity = false;
    }
    MarkPig* pig() const { return dynamic_cast<MarkPig*>(at(0, 0)->getMark3()); }
    // Direct hits on the cells given, one after the other, then the board settles.
    void hit(std::initializer_list<std::pair<int, int>> cells) {
        for (auto [r, c] : cells) at(r, c)->eliminate(kEffectNone, kEliminateChain);
        EXPECT_TRUE(settle(3));
    }
    void hitTimes(int n) {
        for (int k = 0; k < n; ++k) hit({{k % 2, k / 2 % 2}});
    }
    void turnEnd() {
        board->objectMarkPigOperate();
        EXPECT_TRUE(settle(3));
    }
};
}  // namespace

TEST_F(PigTest, FourCellsHoldOneCreatureAndEveryCellPassesItsHits) {
    markHp = 5;
    build(kPigBoard);
    ASSERT_NE(pig(), nullptr);
    EXPECT_EQ(picture(), kPigBoard);
    for (auto [r, c] : {std::pair{0, 1}, {1, 0}, {1, 1}}) {
        auto* part = dynamic_cast<MarkPig*>(at(r, c)->getMark3());
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(part->isChild());
        EXPECT_EQ(part->getAnchor(), pig());
    }
    hit({{0, 0}, {0, 1}, {1, 1}});
    at(1, 0)->doZhenSui();  // a neighbour hit counts as well
    EXPECT_TRUE(settle(3));
    EXPECT_EQ(pig()->getHp(), 1);
    EXPECT_EQ(pig()->getHits(), 4);
    EXPECT_EQ(pig()->stateJson(), "{\"hp\":1,\"max\":5,\"hits\":4,\"stunned\":false}");
    EXPECT_EQ(at(1, 1)->getMark3()->stateJson(), "{\"anchor\":[0,0]}");
}

TEST_F(PigTest, FourHitsInATurnStunUntilTheNextHit) {
    markHp = 10;
    build(kPigBoard);
    hitTimes(4);
    turnEnd();
    EXPECT_TRUE(pig()->isStunned());
    EXPECT_EQ(pig()->getHp(), 6);
    turnEnd();  // a stunned pig does not heal
    EXPECT_EQ(pig()->getHp(), 6);
    hitTimes(1);
    EXPECT_FALSE(pig()->isStunned());
    turnEnd();  // hit this turn: no healing
    EXPECT_EQ(pig()->getHp(), 5);
    turnEnd();
    EXPECT_EQ(pig()->getHp(), 6);
}

// Healing stops at the maximum; a few hits do not stun, nor do many on a weak pig.
struct HealCase {
    int hp, hits, afterHitTurn, afterCalmTurn;
    bool stunned;
};
const HealCase kHeals[] = {
    {10, 3, 7, 8, false},  // three hits never stun
    {6, 4, 2, 3, false},   // four hits leave too little to stun
    {3, 1, 2, 3, false},   // healed back to its maximum, and no further
};

class PigHeals : public PigTest, public ::testing::WithParamInterface<HealCase> {};

TEST_P(PigHeals, AfterAHitTurnACalmTurnHealsOne) {
    const HealCase& c = GetParam();
    markHp = c.hp;
    build(kPigBoard);
    hitTimes(c.hits);
    turnEnd();
    EXPECT_EQ(pig()->isStunned(), c.stunned);
    EXPECT_EQ(pig()->getHp(), c.afterHitTurn);
    turnEnd();
    EXPECT_EQ(pig()->getHp(), c.afterCalmTurn);
    turnEnd();
    EXPECT_EQ(pig()->getHp(), std::min(c.afterCalmTurn + 1, c.hp));
}

INSTANTIATE_TEST_SUITE_P(Turns, PigHeals, ::testing::ValuesIn(kHeals));

// The third hit kills a pig of 3; the fourth, in the same frame, finds nothing to hit.
TEST_F(PigTest, OverkillIsIgnoredAndThePigLeavesAllFourCells) {
    markHp = 3;
    build(kPigBoard);
    at(0, 0)->eliminate(kEffectNone, kEliminateChain);
    at(0, 1)->eliminate(kEffectNone, kEliminateChain);
    at(1, 0)->eliminate(kEffectNone, kEliminateChain);
    eng::RefPtr<MarkPig> dying(pig());
    at(1, 1)->eliminate(kEffectNone, kEliminateChain);
    EXPECT_EQ(dying->getHits(), 3);
    EXPECT_FALSE(board->isIdle());
    EXPECT_TRUE(settle(3));
    EXPECT_EQ(picture(), (Picture{"_ _ 1", "_ _ 2", "3 4 5"}));
    EXPECT_EQ(board->collected, std::vector<int>{ShoujiType::kPig});
}

TEST_F(PigTest, TheTurnEndHealsThroughTheStepTable) {
    markHp = 4;
    build(kPigBoard);
    EXPECT_TRUE(GameObject::s_have_mark_pig_);
    hitTimes(2);
    board->doObjectMove();
    EXPECT_TRUE(settle(3));
    board->doObjectMove();
    EXPECT_TRUE(settle(3));
    EXPECT_EQ(pig()->getHp(), 3);
}
