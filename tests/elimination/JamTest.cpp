// Jam on the real board: which eliminated fruits fly in, up to its strength; its absorbing at
// an idle frame with the board's jam flag; and its goal once emptied.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/base/GameRandom.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "level/ShoujiType.h"
#include "level/pieces/MarkJam.h"
#include "tests/elimination/BoardCase.h"

namespace {
class JamTest : public BoardCase {
protected:
    void SetUp() override {
        BoardCase::SetUp();
        gravity = false;
        GameRandom::seed(5);
    }
    // Gives the jam at (r, c) its strength, as the level's "jam_hp" does.
    MarkJam* jam(int r, int c, int hp) {
        at(r, c)->AddMark3(kMarkJam, hp);
        return jam(r, c);
    }
    MarkJam* jam(int r, int c) const { return dynamic_cast<MarkJam*>(at(r, c)->getMark3()); }
    int jamGoals() const {
        return int(
            std::count(board->collected.begin(), board->collected.end(), int(ShoujiType::kJam)));
    }
};

struct FeedCase {
    Picture board;
    int jamRow, jamCol, hp;
    int kind;  // the elimination: a line found on the board, or hits of that kind on row 0
    int taken;
    Picture after;  // once the fruits have flown, before the jam absorbs them
};

const FeedCase kFeeds[] = {
    // A line of three beside it: every fruit flies in.
    {{"1 1 1 2", "3 _#25 4 5"}, 1, 1, 3, kEliminateLine, 3, {"_ _ _ 2", "3 _#25 4 5"}},
    // It takes no more than its strength; the third is destroyed as usual.
    {{"1 1 1 2", "3 _#25 4 5"}, 1, 1, 2, kEliminateLine, 2, {"_ _ _ 2", "3 _#25 4 5"}},
    // A line of four keeps its striped fruit; of the three that leave, the far one is out of
    // reach.
    {{"1 1 1 1 2", "3 4 _#25 5 3"}, 1, 2, 5, kEliminateLine, 2, {"_ _ 1v _ 2", "3 4 _#25 5 3"}},
    // The hammer feeds it too; a special's hits do not.
    {{"1 2 3 2", "3 _#25 4 5"}, 1, 1, 3, kEliminateHammer, 3, {"_ _ _ 2", "3 _#25 4 5"}},
    {{"1 1 1 2", "3 _#25 4 5"}, 1, 1, 3, kEliminateChain, 0, {"_ _ _ 2", "3 _#25 4 5"}},
};

class JamFeeds : public JamTest, public ::testing::WithParamInterface<FeedCase> {};
}  // namespace

TEST_P(JamFeeds, TakesFruitsUpToItsStrength) {
    const FeedCase& c = GetParam();
    build(c.board);
    MarkJam* j = jam(c.jamRow, c.jamCol, c.hp);
    if (c.kind == kEliminateLine) {
        board->doXiaochu();
    } else {
        for (int col = 0; col < 3; ++col) board->eliminateObject(0, col, kEffectNone, c.kind);
    }
    EXPECT_EQ(j->getPending(), c.taken);
    EXPECT_EQ(j->getHp(), c.hp);
    EXPECT_EQ(j->animationFinish(), c.taken == 0);  // busy while fruits fly in
    eng::HeadlessRunner::runUntil([j] { return j->animationFinish(); }, 2);
    EXPECT_EQ(picture(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Lines, JamFeeds, ::testing::ValuesIn(kFeeds));

TEST_F(JamTest, HitsDoNotHarmIt) {
    build({"1 _#25 2"});
    jam(0, 1, 2);
    at(0, 1)->eliminate(kEffectNone, kEliminateChain);
    at(0, 1)->doZhenSui();
    EXPECT_TRUE(settle(1));
    EXPECT_EQ(jam(0, 1)->getHp(), 2);
    EXPECT_FALSE(at(0, 1)->canHammer());
}

// The step absorbs the fruits one squash each while the board's flag holds the turn.
TEST_F(JamTest, AbsorbsWhatItReceivedWhileTheBoardWaits) {
    build({"1 1 1 2", "3 _#25 4 5"});
    MarkJam* j = jam(1, 1, 5);
    board->doXiaochu();
    eng::HeadlessRunner::runUntil([j] { return j->animationFinish(); }, 2);
    board->objectMarkJamOperate();
    EXPECT_TRUE(board->attempt.jamBusy);
    EXPECT_FALSE(board->isIdle());
    EXPECT_TRUE(settle(2));
    EXPECT_EQ(j->getHp(), 2);
    EXPECT_EQ(j->getPending(), 0);
    EXPECT_FALSE(board->attempt.jamBusy);
    EXPECT_EQ(jamGoals(), 0);
}

// A line of four made by a swap leaves its striped fruit: three fruits reach a jam of three,
// which the next idle frames empty for its goal.
TEST_F(JamTest, ThreeTakenAndOneLeftEmptyAJamOfThree) {
    build({"2 1 1 1 3", "1 3 _#25 5 2"});
    MarkJam* j = jam(1, 2, 3);
    swap(1, 0, 0, 0);
    EXPECT_TRUE(eng::HeadlessRunner::runUntil([j] { return j->getPending() > 0; }, 2));
    EXPECT_EQ(j->getPending(), 3);
    EXPECT_TRUE(settle(3));
    board->objectMarkJamOperate();  // the jam step of the next idle frame
    EXPECT_TRUE(board->attempt.jamBusy);
    EXPECT_TRUE(settle(3));
    EXPECT_EQ(picture(), Picture({"1v _ _ _ 3", "2 3 _ 5 2"}));
    EXPECT_EQ(jamGoals(), 1);
    EXPECT_FALSE(board->attempt.jamBusy);
}
