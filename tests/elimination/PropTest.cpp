// The armed props and the start boosters on boards from pictures: what each does to the cells,
// what it spends and what the attempt log counts.
#include <gtest/gtest.h>

#include "app/base/GameGlobals.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"
#include "tests/elimination/BoardCase.h"

namespace {

TUserDefault* store() {
    return TUserDefault::GetInstance();
}

class PropTest : public BoardCase {
protected:
    // Each of the four props starts with a stock of one, so a spent prop reads 0 afterwards and an
    // untouched one still reads 1.
    void SetUp() override {
        BoardCase::SetUp();
        for (int key : {prefs::kHammer, prefs::kMagicbar, prefs::kSupermagic, prefs::kToolSwap})
            store()->setIntegerForKeyT(key, 1);
    }
    // The three booster flags are globals that outlive the fixture. Clearing them here also covers
    // a test that stops early on a failed assertion, which would otherwise hand its booster to the
    // next one.
    void TearDown() override {
        g_use_addstep_ = g_use_magic_ = g_use_refresh_ = false;
        BoardCase::TearDown();
    }
    // Arms the hammer and hands the board the touched cell as the input does.
    void hammer(int row, int col) {
        // Arming has to come first: this call turns hammerMode on, and DoHammer then acts on the
        // cell.
        board->selectButton(0, true);
        board->DoHammer(row, col);
    }
};

// One blow on cell (0, 0). The field spent serves three checks: the stock left is 1 - spent, the
// log counts spent, and playerMoved is true exactly when it is 1.
struct HammerCase {
    const char* name;
    Picture before, after;
    int spent;  // hammers used
};

const HammerCase kHammers[] = {
    {"a fruit is destroyed", {"1 2 3", "2 3 1"}, {"_ 2 3", "2 3 1"}, 1},
    {"a stone is left and nothing is spent", {"S 2 3", "2 3 1"}, {"S 2 3", "2 3 1"}, 0},
    {"an empty cell spends nothing", {"_ 2 3", "2 3 1"}, {"_ 2 3", "2 3 1"}, 0},
    {"a stripe fires along its row", {"1h 2 3", "2 3 1"}, {"_ _ _", "2 3 1"}, 1},
};

TEST_F(PropTest, TheHammerHitsOneCellAndSpendsNoMove) {
    gravity = false;
    for (const HammerCase& c : kHammers) {
        SCOPED_TRACE(c.name);
        // All rounds share one fixture, so the stock is refilled each time. The first case uses up
        // the hammer, and the second would otherwise find 0 where it expects 1.
        store()->setIntegerForKeyT(prefs::kHammer, 1);
        build(c.before);
        board->attempt.movesLeft = 10;
        hammer(0, 0);
        ASSERT_TRUE(settle());
        EXPECT_EQ(picture(), c.after);
        EXPECT_FALSE(board->attempt.hammerMode);
        EXPECT_EQ(store()->getIntegerForKey(prefs::kHammer), 1 - c.spent);
        EXPECT_EQ(board->levelEnd.log.hammer, c.spent);
        // A spent hammer marks the player as having acted although movesLeft stays at 10, so the
        // two must not be derived from each other.
        EXPECT_EQ(board->attempt.playerMoved, c.spent == 1);
        EXPECT_EQ(board->attempt.movesLeft, 10);
    }
}

TEST_F(PropTest, ArmingOnePropDisarmsTheOthers) {
    build({"1 2"});
    // The button numbers used in these tests are 0 for the hammer, 1 for the wand, 2 for added
    // moves, 3 for the super magic and 6 for the swap.
    board->selectButton(0, true);
    board->selectButton(1, true);
    EXPECT_FALSE(board->attempt.hammerMode);
    EXPECT_TRUE(board->attempt.magicMode);
    board->selectButton(6, true);
    EXPECT_FALSE(board->attempt.magicMode);
    EXPECT_TRUE(board->attempt.swapMode);
    board->selectButton(2, true);  // add moves acts at once and puts every armed prop down
    EXPECT_FALSE(board->attempt.swapMode);
}

TEST_F(PropTest, TheSwapTradesCellsThatAreNotNeighboursAndIsNeverUndone) {
    gravity = false;
    build({"1 2 3 4", "2 3 4 5"});
    board->selectButton(6, true);
    board->attempt.movesLeft = 7;
    // The swap takes its first cell from the selection and its second from DoSwap. Here the 1 at
    // (0, 0) and the 5 at (1, 3) change places, and the trade stands although it makes no line.
    board->setSelect(0, 0);
    board->DoSwap(1, 3);
    ASSERT_TRUE(settle());
    EXPECT_EQ(picture(), (Picture{"5 2 3 4", "2 3 4 1"}));
    EXPECT_EQ(board->attempt.movesLeft, 7);
    EXPECT_EQ(board->levelEnd.log.swap, 1);
    EXPECT_FALSE(board->attempt.swapMode);
}

TEST_F(PropTest, ASwapThatMakesALineEliminatesIt) {
    gravity = false;
    build({"2 1 1 4", "5 3 4 1"});
    board->selectButton(6, true);
    board->setSelect(0, 0);
    board->DoSwap(1, 3);
    ASSERT_TRUE(settle());
    // The 2 at (0, 0) goes to (1, 3) and a 1 comes back, so row 0 reads 1 1 1 4 and its three ones
    // go. Without gravity the holes stay visible.
    EXPECT_EQ(picture(), (Picture{"_ _ _ 4", "5 3 4 2"}));
}

TEST_F(PropTest, TheWandAndTheSuperMagicChangeAFruitOnly) {
    gravity = false;
    build({"1 S 3"});
    board->selectButton(1, true);
    board->setSelect(0, 0);
    board->DoMagicbar(1);
    board->selectButton(3, true);
    board->DoSuperMagicbar(0, 1);  // a stone: put down, nothing spent
    EXPECT_FALSE(board->attempt.superMagicMode);
    // The stone put the super magic down, so it must be armed again. The single unit in stock then
    // pays for the fruit, which gives a stock of 0 and a log count of 1.
    board->selectButton(3, true);
    board->DoSuperMagicbar(0, 2);
    EXPECT_EQ(picture(), (Picture{"1h S *"}));
    EXPECT_EQ(store()->getIntegerForKey(prefs::kMagicbar), 0);
    EXPECT_EQ(store()->getIntegerForKey(prefs::kSupermagic), 0);
    EXPECT_EQ(board->levelEnd.log.magic, 1);
    EXPECT_EQ(board->levelEnd.log.supermagic, 1);
}

TEST_F(PropTest, TwoStripeBoostersOnOneFruitLeaveOneStripedFruit) {
    gravity = false;
    // With one fruit between two stones both stripes must land on the same piece. Either direction
    // is accepted below, but not a second change into something else.
    build({"3 S S"});
    g_use_magic_ = true;
    // The test sets the hold itself and then waits for the booster to release it, as play cannot
    // start while it is on.
    board->attempt.rearranging = true;
    board->doItemFromStartBuy();
    ASSERT_TRUE(eng::HeadlessRunner::runUntil([this] { return !board->attempt.rearranging; }, 3));
    eng::HeadlessRunner::frames(60);
    std::string token = picture()[0].substr(0, 2);
    EXPECT_TRUE(token == "3h" || token == "3v") << token;
    EXPECT_FALSE(g_use_magic_);
}

TEST_F(PropTest, TheStripeBoosterOnABoardWithoutFruitLetsPlayStart) {
    build({"S _ S"});
    // With no fruit to stripe, the hold must still be released. If it were not, the wait below
    // would run out after three seconds and fail the test.
    g_use_magic_ = true;
    board->attempt.rearranging = true;
    board->doItemFromStartBuy();
    ASSERT_TRUE(eng::HeadlessRunner::runUntil([this] { return !board->attempt.rearranging; }, 3));
    eng::HeadlessRunner::frames(60);
    EXPECT_EQ(picture(), (Picture{"S _ S"}));
}

struct OfferCase {
    int silver, lost, timeLeft;
    bool offered;
};

TEST(Add3buOffer, NeedsSilverAFailureCountOfThreesAndNoTimeLimit) {
    // The silver limit is inclusive: 10000 is enough and 9999 is not. Failure counts of 3 and 6
    // qualify, 4 does not, and 0 is refused although it divides by three. Any time left, such as
    // 60, rules the offer out.
    const OfferCase cases[] = {{12000, 3, 0, true},  {9999, 3, 0, false}, {12000, 4, 0, false},
                               {12000, 0, 0, false}, {12000, 6, 0, true}, {12000, 3, 60, false},
                               {10000, 3, 0, true}};
    for (const OfferCase& c : cases) {
        EXPECT_EQ(GameLayer::add3buOffered(c.silver, c.lost, c.timeLeft), c.offered)
            << c.silver << " " << c.lost << " " << c.timeLeft;
    }
}

}  // namespace
