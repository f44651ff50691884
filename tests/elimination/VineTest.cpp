// Vines on the real board: a segment a turn over the fruits in the root's direction; direct
// hits fell every segment and stop the next growth, a neighbour's match the two outermost;
// falling segments keep the board busy until they have left.
#include <gtest/gtest.h>

#include "app/base/GameRandom.h"
#include "board/BoardSignals.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "level/pieces/MarkVine.h"
#include "tests/elimination/BoardCase.h"

namespace {
class VineTest : public BoardCase {
protected:
    void SetUp() override {
        BoardCase::SetUp();
        gravity = false;
        lines = false;
        GameRandom::seed(9);
        clearBoardSignals();
    }
    MarkVine* vine(int r, int c) const { return dynamic_cast<MarkVine*>(at(r, c)->getMark3()); }
    void turns(int n) {
        for (int k = 0; k < n; ++k) {
            board->objectMarkVineOperate();
            EXPECT_TRUE(settle(2));
        }
    }
};

struct GrowCase {
    Picture board;
    int turns;
    Picture after;
};

const GrowCase kGrowth[] = {
    // Upwards, until the board ends.
    {{"1 2", "3 4", "5 6", "_#26 1"}, 4, {"1#26 2", "3#26 4", "5#26 6", "_#26 1"}},
    // Leftwards over discolour fruits and mushrooms.
    {{"d2 m3 4 _#27"}, 2, {"d2 m3#27 4#27 _#27"}},
    // Rightwards, stopped by a web, a walnut or a hole.
    {{"_#28 1 2#6 3"}, 3, {"_#28 1#28 2#6 3"}},
    {{"_#28 1 W 3"}, 3, {"_#28 1#28 W 3"}},
    {{"_#28 1 . 3"}, 3, {"_#28 1#28 . 3"}},
};

class VineGrowth : public VineTest, public ::testing::WithParamInterface<GrowCase> {};
}  // namespace

TEST_P(VineGrowth, OneSegmentATurnOverFruitsWithoutCover) {
    const GrowCase& c = GetParam();
    build(c.board);
    turns(c.turns);
    EXPECT_EQ(picture(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Directions, VineGrowth, ::testing::ValuesIn(kGrowth));

TEST_F(VineTest, TheFruitUnderASegmentHasNoColourAndStays) {
    build({"_#28 1 2"});
    turns(1);
    EXPECT_EQ(at(0, 1)->getColorValue(), 0);
    EXPECT_FALSE(at(0, 1)->canSwap());
    EXPECT_TRUE(at(0, 1)->canHammer());
    EXPECT_FALSE(at(0, 0)->canHammer());
    EXPECT_EQ(vine(0, 1)->getRoot(), vine(0, 0));
    EXPECT_EQ(vine(0, 1)->getSegmentIndex(), 1);
}

TEST_F(VineTest, TheRootTakesNoHarm) {
    build({"_#28 1 2"});
    turns(1);
    at(0, 0)->eliminate(kEffectNone, kEliminateChain);
    at(0, 0)->doZhenSui();
    EXPECT_TRUE(settle(1));
    EXPECT_EQ(picture(), Picture({"_#28 1#28 2"}));
    EXPECT_EQ(vine(0, 0)->getHits(), 0);
}

// The segments stay in their cells, the board busy, until their fall has played.
TEST_F(VineTest, ADirectHitFellsEverySegmentAndStopsTheNextGrowth) {
    build({"_#28 1 2 3 4"});
    turns(3);
    at(0, 2)->eliminate(kEffectNone, kEliminateChain);
    EXPECT_FALSE(board->isIdle());
    eng::HeadlessRunner::frames(6);
    EXPECT_EQ(picture(), Picture({"_#28 1#28 2#28 3#28 4"}));
    EXPECT_FALSE(board->isIdle());
    EXPECT_TRUE(settle(1));
    EXPECT_EQ(picture(), Picture({"_#28 1 2 3 4"}));
    EXPECT_TRUE(g_vine_change_);
    EXPECT_EQ(at(0, 2)->getColorValue(), 2);
    turns(1);
    EXPECT_EQ(picture(), Picture({"_#28 1 2 3 4"}));
    turns(1);
    EXPECT_EQ(picture(), Picture({"_#28 1#28 2 3 4"}));
}

struct NeighbourCase {
    int segments;
    int hits;  // neighbour matches in one turn
    Picture after;
};

// The first neighbour hit of a turn fells the two outermost segments; later ones nothing.
const NeighbourCase kNeighbours[] = {
    {2, 1, {"_#28 1 2 3 4"}},
    {3, 1, {"_#28 1#28 2 3 4"}},
    {4, 2, {"_#28 1#28 2#28 3 4"}},
};

class VineNeighbours : public VineTest, public ::testing::WithParamInterface<NeighbourCase> {};

TEST_P(VineNeighbours, FellTheTwoOutermost) {
    const NeighbourCase& c = GetParam();
    build({"_#28 1 2 3 4"});
    turns(c.segments);
    for (int k = 0; k < c.hits; ++k) {
        at(0, 1)->doZhenSui();
        EXPECT_TRUE(settle(1));
    }
    EXPECT_EQ(picture(), c.after);
    EXPECT_EQ(vine(0, 0)->getHits(), c.hits);
}

INSTANTIATE_TEST_SUITE_P(Segments, VineNeighbours, ::testing::ValuesIn(kNeighbours));

TEST_F(VineTest, TheTurnEndGrowsTheVine) {
    build({"1 2", "_#26 3"});
    EXPECT_TRUE(GameObject::s_have_mark_vine_);
    board->doObjectMove();
    EXPECT_FALSE(board->isIdle());  // the segment grows
    EXPECT_TRUE(settle(2));
    EXPECT_EQ(picture(), Picture({"1#26 2", "_#26 3"}));
}

TEST_F(VineTest, TheHammerFellsTheSegmentsButLeavesTheRoot) {
    build({"_#28 1 2 3"});
    turns(2);
    board->DoHammer(0, 0);
    EXPECT_TRUE(settle(1));
    EXPECT_EQ(picture(), Picture({"_#28 1#28 2#28 3"}));
    board->DoHammer(0, 2);
    EXPECT_TRUE(settle(1));
    EXPECT_EQ(picture(), Picture({"_#28 1 2 3"}));
}
