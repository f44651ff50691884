// Creatures on the real board: the apple tree's stages and apples, and that a lost armature
// never stalls a creature.
#include <gtest/gtest.h>

#include "app/base/GameRandom.h"
#include "board/BoardSignals.h"
#include "level/pieces/CreatureArmature.h"
#include "level/pieces/MarkAppleTree.h"
#include "tests/elimination/BoardCase.h"

namespace {
// Hits an apple tree through its own methods, a neighbouring match or the turn end, and checks its
// stage and the apples it makes. Gravity is off, so the fruits around the tree stay in place and
// can be counted. A tree starts at stage 1, ripens to 4 by hits, and goes back to 1 once
// objectFlowerOperate() has used it. The last case checks that a missing animation still reports
// its end.
class CreatureTest : public BoardCase {
protected:
    void SetUp() override {
        BoardCase::SetUp();
        gravity = false;
        GameRandom::seed(7);
        clearBoardSignals();
    }
    MarkAppleTree* tree(int r, int c) const {
        return dynamic_cast<MarkAppleTree*>(at(r, c)->getMark3());
    }
    // Hits the tree at (0, 0) `n` times, letting each change play out.
    void hitTree(int n, bool direct) {
        // Each hit is expected to make the board busy, so from stage 1 use at most three; a fourth
        // would meet a ripe tree.
        for (int k = 0; k < n; ++k) {
            direct ? tree(0, 0)->eliminate() : tree(0, 0)->shatter();
            EXPECT_FALSE(board->isIdle());
            EXPECT_TRUE(settle(2));
        }
    }
    int apples() const {
        int n = 0;
        for (const std::string& row : picture()) {
            // Counts the character '6' anywhere, so the cover in "3#6" counts too. Compare with
            // the count before when a picture holds one.
            for (char ch : row) n += ch == '6';
        }
        return n;
    }
};

struct StageCase {
    int hits;
    bool direct;
    int stage;
};

// Any hit ripens the tree a stage, up to 4, where hits do nothing more.
const StageCase kStages[] = {
    {0, true, 1}, {1, true, 2}, {2, false, 3}, {3, false, 4}, {5, true, 4}, {6, false, 4},
};

class TreeStages : public CreatureTest, public ::testing::WithParamInterface<StageCase> {};
}  // namespace

TEST_P(TreeStages, HitsRipenUpToFour) {
    const StageCase& c = GetParam();
    build({"_#15 2 3", "4 5 1"});
    ASSERT_NE(tree(0, 0), nullptr);
    // Unlike hitTree(), this loop doesn't ask for a busy board, because the later hits of the
    // longer cases find the tree already at stage 4.
    for (int k = 0; k < c.hits; ++k) {
        c.direct ? tree(0, 0)->eliminate() : tree(0, 0)->shatter();
        EXPECT_TRUE(settle(2));
    }
    EXPECT_EQ(tree(0, 0)->getStage(), c.stage);
    EXPECT_EQ(tree(0, 0)->isFlowerFructify(), c.stage == MarkAppleTree::kRipe);
}

INSTANTIATE_TEST_SUITE_P(Hits, TreeStages, ::testing::ValuesIn(kStages));

TEST_F(CreatureTest, NeighbourMatchRipensTheTreeAndTheTreeStays) {
    build({"_#15 2 3", "1 1 1", "4 5 3"});
    // The row of 1s touches the tree from below; one match gives one stage.
    board->doXiaochu();
    EXPECT_TRUE(settle(2));
    EXPECT_EQ(tree(0, 0)->getStage(), 2);
    EXPECT_EQ(picture()[0], "_#15 2 3");
}

TEST_F(CreatureTest, HitsDuringAChangeRaiseTheCountOnce) {
    build({"_#15 2 3", "4 5 1"});
    tree(0, 0)->eliminate();
    tree(0, 0)->shatter();
    // Both hits count, stage 1 to 3, but they share one animation count. A second one would need a
    // second release before the count is 0 again.
    EXPECT_EQ(tree(0, 0)->getAnimationCount(), 1);
    EXPECT_TRUE(settle(2));
    EXPECT_EQ(tree(0, 0)->getAnimationCount(), 0);
    EXPECT_EQ(tree(0, 0)->getStage(), 3);
}

TEST_F(CreatureTest, UnripeTreeTurnsNothing) {
    build({"_#15 2 3", "4 5 1"});
    // Two hits reach stage 3, one short of ripe.
    hitTree(2, true);
    board->objectFlowerOperate();
    EXPECT_TRUE(board->isIdle());
    EXPECT_EQ(apples(), 0);
    EXPECT_FALSE(g_apple_birth_change_);
}

// Only fruits without cover, effect or apple colour qualify; the tree turns all it finds (at
// most four) and starts again at stage 1. Each apple keeps the board busy while it flies.
struct AppleCase {
    Picture board;
    int apples;
};

// On the first board only the 4 and the 1 qualify: 2h and 5b have effects, 3 is covered, 6 is an
// apple already and d2 is no plain fruit. The second has eight candidates and stops at four.
const AppleCase kApples[] = {
    {{"_#15 2h 3#6", "4 6 1", "_#10 5b d2"}, 2},
    {{"_#15 2 3", "4 5 1", "2 3 4"}, 4},
    {{"_#15 6 2b", "6 1v 6", "3#11 6 6"}, 0},
};

class TreeApples : public CreatureTest, public ::testing::WithParamInterface<AppleCase> {};

TEST_P(TreeApples, RipeTreeTurnsUpToFourFruits) {
    const AppleCase& c = GetParam();
    build(c.board);
    int before = apples();
    hitTree(3, false);
    board->objectFlowerOperate();
    EXPECT_EQ(g_apple_birth_change_, c.apples > 0);
    // Holds for the board without candidates too, where the tree still has to return to stage 1.
    EXPECT_FALSE(board->isIdle());
    EXPECT_TRUE(settle(2));
    EXPECT_EQ(apples() - before, c.apples);
    EXPECT_EQ(tree(0, 0)->getStage(), 1);
}

INSTANTIATE_TEST_SUITE_P(Boards, TreeApples, ::testing::ValuesIn(kApples));

TEST_F(CreatureTest, TheTurnEndRunsTheTree) {
    build({"_#15 2 3", "4 5 1"});
    EXPECT_TRUE(GameObject::s_have_apple_flower_);
    hitTree(3, true);
    // The turn end must reach the tree by itself; of the five fruits four become apples.
    board->doObjectMove();
    EXPECT_TRUE(settle(2));
    EXPECT_EQ(apples(), 4);
    EXPECT_EQ(tree(0, 0)->getStage(), 1);
}

TEST_F(CreatureTest, MissingMovementCompletesAtOnce) {
    // No frame is stepped in this case, so both callbacks must run inside playOnce(): one for an
    // unknown creature, one for an unknown movement of a known creature.
    int done = 0;
    eng::RefPtr<eng::Armature> lost(creature::makeArmature("no_such_creature"));
    creature::playOnce(lost.get(), "die", [&done] { ++done; });
    eng::RefPtr<eng::Armature> tree(creature::makeArmature("pgshu"));
    creature::playOnce(tree.get(), "no_such_movement", [&done] { ++done; });
    EXPECT_EQ(done, 2);
}
