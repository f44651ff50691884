// Falls through holes, diagonal slides past blocking cells and across fences, columns that
// are never refilled, and walnuts. "+" marks the pieces the refill made.
#include <gtest/gtest.h>

#include "engine/platform/headless/HeadlessRunner.h"
#include "level/LevelCodes.h"
#include "level/ShoujiType.h"
#include "tests/elimination/BoardCase.h"

namespace {
class GravityTest : public BoardCase {
protected:
    void SetUp() override {
        BoardCase::SetUp();
        lines = false;
    }
    Picture fill(const Picture& before, const Picture& fences = {}) {
        build(before, fences);
        board->doFillFruitOperate();
        EXPECT_TRUE(settle(5));
        return shape();
    }
};

struct FallCase {
    const char* name;
    Picture before, fences, after;
};

const FallCase kFalls[] = {
    {"a piece falls through a hole to the lowest free cell",
     {"1", ".", "_", "_"},
     {},
     {"+", ".", "+", "1"}},
    {"a top fence stops the fall; the piece slides beside it",
     {"S 1 S", "_ _ _"},
     {"0 0 0", "0 1 0"},
     {"S + S", "1 _ +"}},
    {"a box is never filled; pieces slide around it",
     {"1 2 3", "4 _#1 5", "6 _ 7"},
     {},
     {"+ 2 3", "1 _#1 5", "6 4 7"}},
    {"a column under a stone is filled only by slides",
     {"1 S 2", "3 _ 4", "5 _ 6"},
     {},
     {"+ S +", "1 2 4", "5 3 6"}},
    {"no slide into a cell the refill reaches from above", {"_ 1", "_ S"}, {}, {"+ 1", "+ S"}},
    {"a cell under a web takes new pieces", {"_#6 1", "2 3"}, {}, {"+#6 1", "2 3"}},
};

class FallCases : public GravityTest, public ::testing::WithParamInterface<FallCase> {};
}  // namespace

TEST_P(FallCases, BoardSettlesAsExpected) {
    const FallCase& c = GetParam();
    EXPECT_EQ(fill(c.before, c.fences), c.after) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Boards, FallCases, ::testing::ValuesIn(kFalls));

TEST_F(GravityTest, FencePairsCloseTheCornerOfASlide) {
    // The fruit at the top right may slide down-left past the stone below it.
    const Picture open = {"S +", "1 S"}, closed = {"S 1", "_ S"};
    const struct {
        Picture fences, after;
    } cases[] = {
        {{"0 0", "0 0"}, open},   {{"0 3", "0 0"}, open},  // source left only
        {{"0 0", "0 1"}, open},                            // source bottom only
        {{"0 0", "1 0"}, open},                            // target top only
        {{"0 3", "0 1"}, closed},                          // source bottom and left
        {{"0 0", "1 1"}, closed},                          // source bottom and target top
        {{"0 3", "4 0"}, closed},                          // source left and target right
        {{"0 0", "1 3"}, closed},                          // target top and right
    };
    for (auto& c : cases) EXPECT_EQ(fill({"S 1", "_ S"}, c.fences), c.after) << c.fences[0];
}

TEST_F(GravityTest, OneWalnutAtATimeEntersThroughATopCell) {
    build({"_ _ _", "_ _ _"});
    board->record.hetaoNum = 2;
    board->doFillFruitOperate();
    EXPECT_TRUE(settle(2));
    EXPECT_EQ(picture()[0].substr(0, 1), "W");
    int walnuts = 0;
    for (auto& row : picture()) walnuts += int(std::count(row.begin(), row.end(), 'W'));
    EXPECT_EQ(walnuts, 1);
    EXPECT_EQ(board->attempt.spawnCounter, 6);
}

TEST_F(GravityTest, WalnutLeavesThroughAnExitOfItsColumn) {
    build({"1 2", "W W"});
    board->record.hetaoNum = 2;
    board->record.hetaoJiepan[0] = kHetaoExit;
    board->record.hetaoJiepan[1] = 2;  // shows an exit but never collects
    board->doFillFruitOperate();
    EXPECT_EQ(board->collected, std::vector<int>{ShoujiType::kHetao});
    EXPECT_TRUE(settle(2));
    // Another walnut is still on the board, so the top cell gets a fruit.
    EXPECT_EQ(shape(), Picture({"+ 2", "1 W"}));
}

TEST_F(GravityTest, ModelMovesFirstAndTheBoardIsBusyUntilTheLanding) {
    build({"1", "_", "_"});
    ElementLayer2* piece = at(0, 0)->getElement();
    board->doFillFruitOperate();
    EXPECT_EQ(at(2, 0)->getElement(), piece);
    EXPECT_EQ(piece->getOwner(), at(2, 0));
    EXPECT_FALSE(board->isIdle());
    // 140 points at 750 points per second.
    eng::HeadlessRunner::seconds(0.17);
    EXPECT_TRUE(at(2, 0)->isMoving());
    eng::HeadlessRunner::seconds(0.03);
    EXPECT_FALSE(at(2, 0)->isMoving());
}
