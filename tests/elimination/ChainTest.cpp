// The chain queue: reached cells are hit one per frame, outwards from the special.
#include <gtest/gtest.h>

#include "engine/platform/headless/HeadlessRunner.h"
#include "tests/elimination/BoardCase.h"

using eng::HeadlessRunner;

namespace {
// Steps the chain queue by single frames and compares the row after each one. Gravity is off, so
// emptied cells stay empty and show which were hit. The cases cover the order of hits, a full
// queue and a cell that is busy on its turn.
class ChainTest : public BoardCase {
protected:
    void SetUp() override {
        BoardCase::SetUp();
        gravity = false;
    }
};
}  // namespace

TEST_F(ChainTest, StripeReachesOneCellPerFrameRightSideFirst) {
    build({"1 2 3 4 5h 1 2 3 4"});
    board->eliminateObject(0, 4, kEffectNone, kEliminateChain);
    EXPECT_EQ(picture()[0], "1 2 3 4 _ 1 2 3 4");
    // Cells queued outside the chain step wait one frame.
    HeadlessRunner::step();
    EXPECT_EQ(picture()[0], "1 2 3 4 _ 1 2 3 4");
    // Columns 5, 3, 6 and 2 go in turn; 0, 1, 7 and 8 are still queued afterwards.
    const char* frames[] = {"1 2 3 4 _ _ 2 3 4", "1 2 3 _ _ _ 2 3 4", "1 2 3 _ _ _ _ 3 4",
                            "1 2 _ _ _ _ _ 3 4"};
    for (const char* expected : frames) {
        HeadlessRunner::step();
        EXPECT_EQ(picture()[0], expected);
    }
    EXPECT_FALSE(board->chainEmpty());
    EXPECT_TRUE(settle(1));
    EXPECT_EQ(picture()[0], "_ _ _ _ _ _ _ _ _");
    EXPECT_EQ(board->elimCount, 0);
}

TEST_F(ChainTest, FullQueueHitsAReachedCellAtOnce) {
    build({"1 2 3", "4 5 1"});
    // Repeats of one cell each take a slot. Cell (0, 1) then gets the last one, and (0, 2) finds
    // none and is hit inside the call.
    for (int i = 0; i < GameLayer::kElimQueueSize - 1; ++i) board->queueXiaochu(at(0, 0));
    board->queueXiaochu(at(0, 1));
    EXPECT_EQ(picture()[0], "1 2 3");
    board->queueXiaochu(at(0, 2));
    EXPECT_EQ(picture()[0], "1 2 _");
    EXPECT_TRUE(settle(5));
    EXPECT_EQ(picture()[0], "_ _ _");
}

TEST_F(ChainTest, QueuedCellThatIsBusyOnItsTurnIsDropped) {
    build({"1 2", "4 5"});
    board->queueXiaochu(at(1, 1));
    // Being freed later doesn't bring the dropped hit back.
    at(1, 1)->addActionCount();
    HeadlessRunner::frames(3);
    EXPECT_TRUE(board->chainEmpty());
    at(1, 1)->minusActionCount();
    HeadlessRunner::frames(3);
    EXPECT_EQ(picture()[1], "4 5");
}
