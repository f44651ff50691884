// What a hit asks of covers, tiles and goals: covers take direct and neighbour hits, tiles
// under eliminated pieces are hit, and collected pieces are reported as goals.
#include <gtest/gtest.h>

#include "level/ShoujiType.h"
#include "level/pieces/MapSprite.h"
#include "level/pieces/MarkSprite.h"
#include "tests/elimination/BoardCase.h"

namespace {
// Puts counting covers and tiles on a real board and checks which calls an elimination makes on
// them. Their overrides only add to a counter, so a cover neither wears down nor leaves when hit.
// A test builds the board first, because the helpers write into its cells, then eliminates and
// reads the counters, score or goals. Gravity is off unless a test turns it on, so emptied cells
// stay empty.
class CountingMark : public MarkSprite {
public:
    static CountingMark* create(int kind) { return make<CountingMark>(kind, ""); }
    void eliminate() override { ++direct; }
    void shatter() override { ++neighbour; }
    int direct = 0, neighbour = 0;
};

class CountingTile : public MapSprite {
public:
    static CountingTile* create() { return make<CountingTile>(kMapBlock1, ""); }
    void Detonate() override { ++hits; }
    int hits = 0;
};

class HookTest : public BoardCase {
protected:
    void SetUp() override {
        BoardCase::SetUp();
        gravity = false;
    }
    CountingMark* cover(int row, int col, int kind) {
        CountingMark* mark = CountingMark::create(kind);
        // The fixture's own reference keeps the raw pointer valid for the test's later reads, even
        // if the board drops the mark.
        marks_.emplace_back(mark);
        at(row, col)->setMark3(mark);
        return mark;
    }
    CountingTile* tile(int row, int col) {
        CountingTile* t = CountingTile::create();
        tiles_.emplace_back(t);
        at(row, col)->setMap(t);
        return t;
    }

private:
    std::vector<eng::RefPtr<MarkSprite>> marks_;
    std::vector<eng::RefPtr<MapSprite>> tiles_;
};
}  // namespace

TEST_F(HookTest, CoverTakesTheHitAndKeepsItsFruit) {
    build({"1 2", "3 4"});
    CountingMark* box = cover(0, 0, kMarkBoxMin);
    CountingTile* under = tile(0, 0);
    board->eliminateObject(0, 0, kEffectNone, kEliminateLine);
    EXPECT_EQ(box->direct, 1);
    EXPECT_EQ(under->hits, 0);
    EXPECT_EQ(picture()[0], "1#1 2");
    EXPECT_EQ(board->attempt.score, 0);
}

TEST_F(HookTest, OrdinaryMatchShattersNeighbourCoversAndEffectsHitThemDirectly) {
    build({"2 3 4 5", "1 1 1 2", "4 5 2 3"});
    CountingMark* above = cover(0, 1, kMarkBoxMin);
    CountingMark* beside = cover(1, 3, kMarkBoxMin);
    // The line is row 1, columns 0 to 2: one cover lies above its middle, the other at its right
    // end. Neighbour hits land within this call, so nothing has to settle first.
    board->doXiaochu();
    EXPECT_EQ(above->neighbour, 1);
    EXPECT_EQ(beside->neighbour, 1);
    EXPECT_EQ(above->direct + beside->direct, 0);

    build({"2 3 4 5", "1v 3 2 4"});
    CountingMark* reached = cover(0, 0, kMarkBoxMin);
    CountingMark* next = cover(1, 1, kMarkBoxMin);
    // The vertical stripe runs up column 0 into the cover at (0, 0). The cover at (1, 1) touches
    // the eliminated cell yet gets no hit, as a chain elimination does not shatter neighbours.
    board->eliminateObject(1, 0, kEffectNone, kEliminateChain);
    EXPECT_TRUE(settle(1));
    EXPECT_EQ(reached->direct, 1);
    EXPECT_EQ(reached->neighbour + next->neighbour + next->direct, 0);
}

TEST_F(HookTest, TileIsHitUnderAnEliminatedPieceOrAnEmptyCell) {
    build({"1 W _", "2 3 4"});
    CountingTile* underFruit = tile(0, 0);
    CountingTile* underWalnut = tile(0, 1);
    CountingTile* bare = tile(0, 2);
    for (int c = 0; c < 3; ++c) board->eliminateObject(0, c, kEffectNone, kEliminateChain);
    EXPECT_EQ(underFruit->hits, 1);
    EXPECT_EQ(underWalnut->hits, 0);
    EXPECT_EQ(bare->hits, 1);
}

TEST_F(HookTest, EliminatedPiecesReportTheirGoals) {
    build({"3 m2 M4 *", "1h 5 2 1"});
    for (int c = 0; c < 4; ++c) board->eliminateObject(0, c, kEffectNone, kEliminateChain);
    board->eliminateObject(1, 0, kEffectNone, kEliminateChain);
    const std::vector<int> goals = {3, ShoujiType::kMogu, ShoujiType::kMonster, 1,
                                    ShoujiType::kLineXiaochu};
    // The whole list is compared, so order and repeats matter. The mushroom and the monster report
    // their own goals, not their colours 2 and 4.
    EXPECT_EQ(board->collected, goals);
}

TEST_F(HookTest, CoverCallbacksRefillOrLookForLinesFirst) {
    gravity = true;
    build({"1 1 1 _", "2 3 4 5"});
    at(0, 3)->markHitCallback();
    EXPECT_EQ(board->attempt.score, 0);
    EXPECT_TRUE(at(0, 3)->isMoving());
    build({"1 1 1 _", "2 3 4 5"});
    // Here the row of three goes within the call, for 3 x 45 = 135, before the refill sets the top
    // cell moving.
    at(0, 3)->markHitCallback2();
    EXPECT_EQ(board->attempt.score, 135);
    EXPECT_TRUE(at(0, 3)->isMoving());
}
