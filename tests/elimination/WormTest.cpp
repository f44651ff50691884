// The worm on the real board: nothing harms it, and the leaf it grows opens its mouth while
// the board waits.
#include <gtest/gtest.h>

#include "app/base/GameRandom.h"
#include "level/pieces/MarkWorm.h"
#include "tests/elimination/BoardCase.h"

namespace {
class WormTest : public BoardCase {
protected:
    void SetUp() override {
        BoardCase::SetUp();
        gravity = false;
        GameRandom::seed(3);
    }
    MarkWorm* worm(int r, int c) const { return dynamic_cast<MarkWorm*>(at(r, c)->getMark3()); }
};
}  // namespace

TEST_F(WormTest, NoHitHarmsIt) {
    build({"1 2 3", "_#24 1 1", "4 5 6"});
    ASSERT_NE(worm(1, 0), nullptr);
    at(1, 0)->eliminate(kEffectNone, kEliminateChain);
    at(1, 0)->doZhenSui();
    board->eliminateObject(1, 1, kEffectNone, true);  // a match beside it
    EXPECT_TRUE(settle(2));
    EXPECT_EQ(picture()[1], "_#24 _ 1");
}

TEST_F(WormTest, ItsLeafOpensItsMouthAndTheBoardWaits) {
    build({"_#24 1"});
    EXPECT_TRUE(GameObject::s_have_duye_);
    board->objectDuyeOperate();
    EXPECT_EQ(at(0, 1)->getMarkType(), kMarkDuye);
    EXPECT_EQ(worm(0, 0)->getAnimationCount(), 1);
    EXPECT_FALSE(board->isIdle());
    EXPECT_TRUE(settle(2));
    EXPECT_EQ(worm(0, 0)->getAnimationCount(), 0);
    EXPECT_EQ(picture(), Picture({"_#24 _#12"}));
}
