// Busy counters and idle tests: the board goes on only when every counter is back at 0.
#include <gtest/gtest.h>

#include "level/pieces/MapSprite.h"
#include "level/pieces/MarkSprite.h"
#include "tests/board/BoardFixture.h"

namespace {
// Raises one busy counter at a time, on a cell, its piece, its tile, its cover or the board, and
// compares what the cell's two idle tests and the board's own test answer. The other tests pin the
// lower bound of a cell's counter and its effect on refills.
class BusyTest : public BoardFixture {};
}  // namespace

TEST_F(BusyTest, EveryCounterHoldsTheBoard) {
    const struct {
        const char* name;
        void (*raise)(GameObject*, GameLayer*);
        // The three tests differ in reach: a cover's animation leaves actionFinish true but fails
        // the other two, while a piece's animation holds up none of them.
        bool cellFinished, cellAnimationFinished, boardIdle;
    } cases[] = {
        {"nothing", [](GameObject*, GameLayer*) {}, true, true, true},
        {"cell action", [](GameObject* c, GameLayer*) { c->addActionCount(); }, false, false,
         false},
        {"piece action", [](GameObject* c, GameLayer*) { c->getElement()->addActionCount(); },
         false, false, false},
        {"tile action", [](GameObject* c, GameLayer*) { c->getMap()->addActionCount(); }, false,
         false, false},
        {"cover action", [](GameObject* c, GameLayer*) { c->getMark3()->addActionCount(); }, false,
         false, false},
        {"cover animation", [](GameObject* c, GameLayer*) { c->getMark3()->addAnimationCount(); },
         true, false, false},
        {"piece animation only",
         [](GameObject* c, GameLayer*) { c->getElement()->addAnimationCount(); }, true, true, true},
        {"board sequence", [](GameObject*, GameLayer* b) { ++b->attempt.busyCount; }, true, true,
         false},
    };
    // Never made busy, so it shows that one cell's counter does not leak into another's answer.
    GameObject* quiet = cell(0, 0);
    for (auto& c : cases) {
        GameObject* busy = cell(1, 1);
        // The cases reach through getElement, getMap and getMark3 without a null check, so all
        // three slots must be filled first.
        busy->AddFruit(2, 1);
        busy->AddMap(2);
        busy->AddMark3(6);
        // This counter belongs to the board, so replacing the cell would not reset it.
        board->attempt.busyCount = 0;
        c.raise(busy, board);
        EXPECT_EQ(busy->actionFinish(), c.cellFinished) << c.name;
        EXPECT_EQ(busy->actionAnimationFinish(), c.cellAnimationFinished) << c.name;
        EXPECT_EQ(board->isIdle(), c.boardIdle) << c.name;
        EXPECT_TRUE(quiet->actionFinish()) << c.name;
        // The next case starts from a new cell.
        busy->clearObject();
        busy->removeFromParent();
        // With the slot empty, cell(1, 1) makes a new cell instead of handing back the removed
        // one.
        board->cells[1][1] = nullptr;
    }
}

TEST_F(BusyTest, CountersNeverGoBelowZero) {
    GameObject* c = cell(2, 2);
    c->minusActionCount();
    EXPECT_EQ(c->getActionCount(), 0);
    c->addActionCount();
    c->minusActionCount();
    // One minus too many: the count goes 1, 0, 0.
    c->minusActionCount();
    EXPECT_EQ(c->getActionCount(), 0);
    EXPECT_TRUE(c->actionFinish());
}

TEST_F(BusyTest, ABusyCellRefusesARefill) {
    GameObject* c = cellWith(0, 0, 0, 11);  // an empty cell under a cloud takes a fruit
    EXPECT_TRUE(c->canAddFruit());
    c->addActionCount();
    EXPECT_FALSE(c->canAddFruit());
    EXPECT_TRUE(c->canAddFruitNoWaitActionFinish());
}
