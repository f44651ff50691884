// The prop bar on a real level: its buttons through the real touch path, the purchase they open
// without stock, the wand's swipe, and the bar going dead once the level is decided.
#include <gtest/gtest.h>

#include "board/BoardShop.h"
#include "tests/levelend/LevelEndFixture.h"

namespace {

// The tests stock props in the store, start a small board with playLevel and press the bar's
// widgets, then read what changed in the attempt, its log and the store. A press can arm a prop,
// put it down, use it at once or open a purchase. The fixture swaps the shop's checkPayWay
// callback for one that notes the product number, so a purchase ends in a list the test can
// compare.
class PropBar : public LevelEndTest {
protected:
    void SetUp() override {
        LevelEndTest::SetUp();
        BoardShop::get().checkPayWay = [this](GameLayer&, int product) {
            bought.push_back(product);
        };
    }
    void TearDown() override {
        // The shop is a singleton and outlives the fixture. The callback holds `this`, so a fresh
        // BoardShop has to replace it before the fixture is destroyed, or a later purchase would
        // call into a dead object.
        BoardShop::get() = BoardShop();
        LevelEndTest::TearDown();
    }
    static eng::ui::Widget* widget(GameLayer* board, const char* name) {
        return board->hud.get(name);
    }
    std::vector<int> bought;
};

const TinyLevel kFruits = {{"1 2 3", "2 3 1", "3 1 2"},
                           {{"score", "1000"}, {"moves", "9"}, {"fruit_type1", "0"}}};

TEST_F(PropBar, AHammerWithoutStockOpensItsPurchaseAndArmsNothing) {
    store()->setIntegerForKeyT(prefs::kHammer, 0);
    GameLayer* board = playLevel(kFruits, 40);
    press(widget(board, "Button_hammer"));
    // Comparing the whole list also catches a second purchase from the same press.
    EXPECT_EQ(bought, std::vector<int>{201});
    EXPECT_FALSE(board->attempt.hammerMode);
}

TEST_F(PropBar, ButtonsArmOnePropAtATimeAndTheTwinPutsItDown) {
    store()->setIntegerForKeyT(prefs::kHammer, 2);
    store()->setIntegerForKeyT(prefs::kMagicbar, 1);
    GameLayer* board = playLevel(kFruits, 40);
    press(widget(board, "Button_hammer"));
    EXPECT_TRUE(board->attempt.hammerMode);
    EXPECT_TRUE(widget(board, "Button_hammer2")->isVisible());
    EXPECT_FALSE(widget(board, "Button_hammer")->isVisible());
    // The hammer is still armed here, so this one press has to clear its mode and bring back its
    // normal button as well as arm the wand.
    press(widget(board, "Button_magic"));
    EXPECT_FALSE(board->attempt.hammerMode);
    EXPECT_TRUE(board->attempt.magicMode);
    EXPECT_TRUE(widget(board, "Button_hammer")->isVisible());
    press(widget(board, "Button_magic2"));
    EXPECT_FALSE(board->attempt.magicMode);
    EXPECT_TRUE(bought.empty());
}

struct WandCase {
    const char* name;
    eng::Vec2 offset;  // where the finger lifts, from the cell's centre
    int effect;
};

TEST_F(PropBar, TheWandStripesAlongTheSwipeAndATapGivesAVerticalStripe) {
    const WandCase cases[] = {{"a horizontal swipe", {40, 0}, kEffectHeng},
                              {"a vertical swipe", {0, -40}, kEffectShu},
                              {"a tap", {0, 0}, kEffectShu}};
    for (const WandCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The wand that the previous case used is put back. With a stock of exactly 1, the 0
        // checked below means that one was spent.
        store()->setIntegerForKeyT(prefs::kMagicbar, 1);
        GameLayer* board = playLevel(kFruits, 40);
        press(widget(board, "Button_magic"));
        eng::Vec2 at = board->cellPos[1][1];
        eng::HeadlessRunner::touchBegan(at);
        eng::HeadlessRunner::touchEnded(at + c.offset);
        eng::HeadlessRunner::step();
        EXPECT_EQ(board->getObject(1, 1)->getEffect(), c.effect);
        EXPECT_FALSE(board->attempt.magicMode);
        EXPECT_EQ(store()->getIntegerForKey(prefs::kMagicbar), 0);
        // The old board leaves the stage before the next case touches the same cell position on a
        // new one.
        board->getParent()->removeFromParent();
    }
}

TEST_F(PropBar, AddMovesCountsInTheLogAndDoesNothingOnceTheLevelIsDecided) {
    store()->setIntegerForKeyT(prefs::kAddstep, 2);
    GameLayer* board = playLevel(kFruits, 40);
    press(widget(board, "Button_five_step"));
    // The level starts with 9 moves and the prop adds 5.
    EXPECT_EQ(board->attempt.movesLeft, 14);
    EXPECT_EQ(board->levelEnd.log.addstep, 1);
    board->attempt.levelOver = true;  // the bonus is spending the moves that are left
    // One prop is still in stock, so an empty stock can't be what stops this press. The count
    // below stays at 2 - 1 = 1.
    press(widget(board, "Button_five_step"));
    EXPECT_EQ(board->attempt.movesLeft, 14);
    EXPECT_EQ(store()->getIntegerForKey(prefs::kAddstep), 1);
}

TEST_F(PropBar, TheBarShowsCountsAndOnlyTheMovesOrTimePropThatFits) {
    store()->setIntegerForKeyT(prefs::kFlush, 3);
    store()->setIntegerForKeyT(prefs::kSupermagic, 0);
    GameLayer* board = playLevel(kFruits, 40);
    eng::HeadlessRunner::step();
    EXPECT_TRUE(widget(board, "Image_y6")->isVisible());
    EXPECT_FALSE(widget(board, "Image_n6")->isVisible());
    EXPECT_TRUE(widget(board, "Image_n4")->isVisible());
    // The level is given moves and no time, so the moves prop is enabled and the time prop is off.
    EXPECT_TRUE(widget(board, "Button_five_step")->isEnabled());
    EXPECT_FALSE(widget(board, "Button_fifteen_second")->isEnabled());
    EXPECT_FALSE(widget(board, "Image_fifteen_second")->isVisible());
}

}  // namespace
