// Mushrooms on the real board: the countdown's draw, the burst into spores and caps, and the
// top-up that grows one mushroom a turn.
#include <gtest/gtest.h>

#include "app/base/GameRandom.h"
#include "level/LevelCodes.h"
#include "level/pieces/FruitMogu.h"
#include "tests/elimination/BoardCase.h"

namespace {
class MoguTest : public BoardCase {
protected:
    void SetUp() override {
        BoardCase::SetUp();
        gravity = false;
        lines = false;
    }
    FruitMogu* mogu(int r, int c) const { return dynamic_cast<FruitMogu*>(at(r, c)->getElement()); }
    int count(char what) const {
        int n = 0;
        for (int r = 0; r < board->rows; ++r) {
            for (int c = 0; c < board->cols; ++c) {
                GameObject* cell = at(r, c);
                if (!cell) continue;
                n += what == 'm' ? cell->isMogu() : 0;
                n += what == '8' ? cell->getMarkType() == kMarkMogu1 : 0;
                n += what == '9' ? cell->getMarkType() == kMarkMogu2 : 0;
            }
        }
        return n;
    }
};

struct HpCase {
    int min, max, low, high;
};
// A minimum above the maximum reads as the minimum; a negative bound reads as 0.
const HpCase kHp[] = {{3, 3, 3, 3}, {1, 4, 1, 4}, {5, 2, 5, 5}, {-2, -1, 0, 0}, {-3, 2, 0, 2}};
}  // namespace

TEST_F(MoguTest, TheCountdownIsDrawnBetweenTheBounds) {
    build({"m1 2 3"});
    for (const HpCase& c : kHp) {
        for (int k = 0; k < 8; ++k) {
            at(0, 0)->SetMoguHp(c.min, c.max);
            int n = mogu(0, 0)->getBaoZhaBushu();
            EXPECT_GE(n, c.low) << c.min << " " << c.max;
            EXPECT_LE(n, c.high) << c.min << " " << c.max;
        }
    }
}

TEST_F(MoguTest, ATurnCountsDownAndTheGlowComesAtThree) {
    build({"m1 2 3", "4 5 1"});
    at(0, 0)->SetMoguHp(5, 5);
    board->objectMoguOperate();
    EXPECT_EQ(mogu(0, 0)->getBaoZhaBushu(), 4);
    EXPECT_FALSE(mogu(0, 0)->hasGlow());
    board->objectMoguOperate();
    EXPECT_EQ(mogu(0, 0)->getBaoZhaBushu(), 3);
    EXPECT_TRUE(mogu(0, 0)->hasGlow());
}

// Countdown 1: the next turn shows 0, the mushroom shakes and bursts, and its three spores
// turn up to three fruits into caps (a cell picked twice gets a double cap).
TEST_F(MoguTest, CountdownOneBurstsIntoUpToThreeCaps) {
    build({"m2 1 3 4", "4 5 1 2", "3 1 5 4"});
    at(0, 0)->SetMoguHp(1, 1);
    board->objectMoguOperate();
    EXPECT_EQ(mogu(0, 0)->getBaoZhaBushu(), 0);
    EXPECT_FALSE(mogu(0, 0)->labelShown());
    EXPECT_FALSE(board->isIdle()) << "the shake and the burst are counted";
    ASSERT_TRUE(settle(5));
    EXPECT_EQ(count('m'), 0);
    EXPECT_EQ(at(0, 0)->getElement(), nullptr);
    const int levels = count('8') + 2 * count('9');
    EXPECT_GE(levels, 1);
    EXPECT_LE(levels, 3);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (at(r, c)->haveMark()) {
                EXPECT_EQ(at(r, c)->getElement(), nullptr);
            }
        }
    }
}

// With one fruit about, all three spores pick it while the first is still flying: the first
// caps it, the second doubles the cap, the third leaves the double cap as it is.
TEST_F(MoguTest, ASporeNeverWeakensADoubleCap) {
    build({"m2 1"});
    at(0, 0)->SetMoguHp(1, 1);
    board->objectMoguOperate();
    ASSERT_TRUE(settle(5));
    EXPECT_EQ(picture(), (Picture{"_ _#9"}));
}

TEST_F(MoguTest, TheTopUpGrowsOneMushroomATurnUpToTheLevelsNumber) {
    build({"1 2 3 4", "4 5 1 2", "3 1 5 4"});
    board->record.moguMaxNum = 2;
    board->record.moguMinHp = board->record.moguMaxHp = 6;
    for (int expected : {1, 2, 2}) {
        board->objectMoguOperate();
        ASSERT_TRUE(settle(5));
        EXPECT_EQ(count('m'), expected);
    }
}
