// Pause entry points: the back key and the pause button stop the board; the back key in the
// pause dialog lets play go on.
#include <gtest/gtest.h>

#include "app/base/ZhuyanLayer.h"
#include "engine/ui/Widget.h"
#include "tests/turn/TurnBoard.h"

TEST_F(TurnTest, TheBackKeyPausesThePlayAndTheBackKeyInThePauseGoesOn) {
    auto* board = play<TurnBoard>(lineLevel({{"fruit_type1", "10"}}));
    ASSERT_TRUE(board->isTimerOn());
    eng::HeadlessRunner::back();
    EXPECT_FALSE(board->isTimerOn());
    EXPECT_EQ(ZhuyanLayer::addLayer, 1);
    eng::HeadlessRunner::frames(70);
    eng::HeadlessRunner::back();
    eng::HeadlessRunner::step();
    EXPECT_TRUE(board->isTimerOn());
    EXPECT_EQ(ZhuyanLayer::addLayer, 0);
    // The container that holds a board never closes on the back key.
    EXPECT_TRUE(board->backClick());
    EXPECT_FALSE(board->isTimerOn());
}

TEST_F(TurnTest, ThePauseButtonPausesOnlyWhileTheLevelIsPlayed) {
    auto* board = build<TurnBoard>(lineLevel({{"fruit_type1", "10"}}));
    eng::ui::Widget* pause = board->hud.get("Button_pause");
    ASSERT_NE(pause, nullptr);
    board->PauseFunc(pause, eng::ui::TouchEventType::ENDED);
    EXPECT_EQ(ZhuyanLayer::addLayer, 0) << "the opening runs";
    ASSERT_TRUE(waitForPlay(board));
    board->PauseFunc(pause, eng::ui::TouchEventType::BEGAN);
    EXPECT_EQ(ZhuyanLayer::addLayer, 0);
    board->PauseFunc(pause, eng::ui::TouchEventType::ENDED);
    EXPECT_EQ(ZhuyanLayer::addLayer, 1);
    EXPECT_FALSE(board->isTimerOn());
}
