// Reshuffling a board without moves, and the emergency refill when no shuffle finds one.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "engine/platform/headless/HeadlessRunner.h"
#include "platform/clock/MonotonicClock.h"
#include "tests/elimination/BoardCase.h"

using eng::HeadlessRunner;

namespace {
class ShuffleTest : public BoardCase {
protected:
    void SetUp() override {
        BoardCase::SetUp();
        gravity = false;
    }
    // The pieces without their places: a multiset keeps duplicates, so a shuffle that loses or
    // doubles a piece is noticed. The space added after each row keeps its last token apart from
    // the next row's first.
    std::multiset<std::string> pieces() const {
        std::multiset<std::string> out;
        std::string all;
        for (auto& row : picture()) all += row + " ";
        std::istringstream in(all);
        for (std::string t; in >> t;) out.insert(t);
        return out;
    }
};

const Picture kNoMove = {"1 2 1 2", "3 4 3 4", "1 2 1 2", "3 4 3 4"};
}  // namespace

TEST_F(ShuffleTest, AcceptedShuffleHasAMoveAndSlidesWhileHoldingTheBoard) {
    build(kNoMove);
    ASSERT_FALSE(board->CheckCanXiaochu(false));
    auto before = pieces();
    board->doRandomPaixu();
    EXPECT_TRUE(board->CheckCanXiaochu(false));
    EXPECT_EQ(pieces(), before);
    EXPECT_TRUE(logged("doRandomPaixu "));
    // The cells own their new pieces as soon as the call returns; only the drawn positions lag
    // behind, and they are checked after the slide.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_EQ(at(r, c)->getElement()->getOwner(), at(r, c));
    }
    HeadlessRunner::seconds(0.75);
    EXPECT_TRUE(board->attempt.rearranging);
    // The whole slide counts as one busy entry, not one for each piece.
    EXPECT_EQ(board->attempt.busyCount, 1);
    EXPECT_TRUE(settle(2));
    EXPECT_FALSE(board->attempt.rearranging);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (ElementLayer2* piece = at(r, c)->getElement()) {
                EXPECT_EQ(piece->getPosition(), at(r, c)->getPos());
            }
        }
    }
}

TEST_F(ShuffleTest, WebbedFruitsAndMushroomsStayInPlace) {
    build({"1 2 1 2", "3 4#6 3 m4", "1 2 1 2", "3 4 3 4"});
    // The pointers are kept because a picture could not tell this 4 from another 4 shuffled into
    // its cell.
    ElementLayer2* webbed = at(1, 1)->getElement();
    ElementLayer2* mushroom = at(1, 3)->getElement();
    ASSERT_FALSE(board->CheckCanXiaochu(false));
    board->doRandomPaixu();
    EXPECT_EQ(at(1, 1)->getElement(), webbed);
    EXPECT_EQ(at(1, 3)->getElement(), mushroom);
}

TEST_F(ShuffleTest, EmergencyRefillWhenNoArrangementHasAMove) {
    // One 1 and one 2 can never form a line of three, so no order of them has a move and the hole
    // must be filled.
    build({"1 2 _", "S S S"});
    board->doRandomPaixu();
    EXPECT_EQ(picture()[0].substr(0, 3), "1 2");
    ASSERT_TRUE(at(0, 2)->haveFruit());
    // The new fruit is in its cell at once but starts at a tenth of its size, and the board stays
    // held until it has grown to full scale.
    EXPECT_FLOAT_EQ(at(0, 2)->getElement()->getScale(), 0.1f);
    EXPECT_TRUE(board->attempt.rearranging);
    HeadlessRunner::seconds(0.45);
    EXPECT_EQ(board->attempt.busyCount, 1);
    EXPECT_TRUE(settle(1));
    EXPECT_FALSE(board->attempt.rearranging);
    EXPECT_FLOAT_EQ(at(0, 2)->getElement()->getScale(), 1.0f);
}

TEST_F(ShuffleTest, FullBoardWithoutAnyMoveStaysUnchanged) {
    build({"1 2", "S S"});
    // There is no hole to refill here, so the call must give up without leaving a hold behind,
    // which would block play for good.
    board->doRandomPaixu();
    EXPECT_EQ(picture(), Picture({"1 2", "S S"}));
    EXPECT_TRUE(board->isIdle());
    EXPECT_FALSE(board->attempt.rearranging);
}

// The reshuffle times itself for its log by the monotonic clock handed to the board.
TEST_F(ShuffleTest, TheReshuffleLogsTheTimeOfTheBoardsMonotonicClock) {
    struct SteppingClock : MonotonicClock {
        int64_t now() const override { return nowMillis() / 1000; }
        // Each reading moves the clock on by 7, so the logged 7 means exactly one step between
        // start and end; one more reading in between would give 14.
        int64_t nowMillis() const override { return t += 7; }
        mutable int64_t t = 0;
    } clock;
    GameLayer::setClock(nullptr, &clock);
    build({"1 2", "S S"});
    board->doRandomPaixu();
    // The clock is a local of this test, so the board must let go of it before the test returns.
    GameLayer::setClock(nullptr);
    EXPECT_TRUE(logged("doRandomPaixu 7(ms)"));
}
