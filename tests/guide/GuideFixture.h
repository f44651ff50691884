// Tutorial levels on the real board with the level screens' overlays installed, on the virtual
// clock (header only, shared by the tutorial tests).
#pragma once

#include <string>
#include <vector>

#include "engine/platform/headless/HeadlessRunner.h"
#include "screens/level/GuideLayer.h"
#include "screens/level/LevelOverlays.h"
#include "tests/setup/LevelBoardFixture.h"

class GuideTest : public LevelBoardTest {
protected:
    void SetUp() override {
        LevelBoardTest::SetUp();
        LevelOverlays::install();
    }
    void TearDown() override {
        LevelOverlays::uninstall();
        LevelBoardTest::TearDown();
    }

    static GuideLayer* guideOf(const GameLayer* board) {
        return dynamic_cast<GuideLayer*>(board->attempt.guideLayer);
    }
    // Plays the shipped level until its tutorial has built its first step.
    GameLayer* playGuided(int level) {
        GameLayer* board = HeadlessLevel::open<GameLayer>(level);
        EXPECT_TRUE(waitForPlay(board));
        EXPECT_TRUE(waitForPhase(board, GuideLayer::Phase::kGuided) ||
                    waitForPhase(board, GuideLayer::Phase::kOk));
        return board;
    }
    static bool waitForPhase(GameLayer* board, GuideLayer::Phase phase) {
        return eng::HeadlessRunner::runUntil(
            [board, phase] { return guideOf(board) && guideOf(board)->getPhase() == phase; }, 10);
    }
    // The tutorial has shown its next step, or it has ended.
    static bool waitForStep(GameLayer* board, int step) {
        return eng::HeadlessRunner::runUntil(
            [board, step] {
                GuideLayer* g = guideOf(board);
                return !g || (g->getStep() == step && g->getPhase() != GuideLayer::Phase::kFading &&
                              g->getPhase() != GuideLayer::Phase::kBoard);
            },
            30);
    }
    static void tap(const eng::Vec2& at) {
        eng::HeadlessRunner::touchBegan(at);
        eng::HeadlessRunner::touchEnded(at);
        eng::HeadlessRunner::step();
    }
    static void swipe(const eng::Vec2& from, const eng::Vec2& to) {
        eng::HeadlessRunner::touchBegan(from);
        eng::HeadlessRunner::touchEnded(to);
        eng::HeadlessRunner::step();
    }
    // Presses the widget's centre through the real touch path.
    static void press(eng::ui::Widget* w) {
        ASSERT_NE(w, nullptr);
        eng::Vec2 centre = w->convertToWorldSpace(
            eng::Vec2(w->getContentSize().width / 2, w->getContentSize().height / 2));
        tap(centre);
        eng::HeadlessRunner::step();
    }
};
