// Board set-up: what the head-up display shows at the start of an attempt.
#include <cstdio>

#include "board/GameLayer.h"
#include "board/ShoujiSprite.h"
#include "engine/ui/LoadingBar.h"

namespace {
// Works for formats with one number too, since printf ignores surplus arguments. Text beyond 31
// characters would be cut off, so longer widget names need a larger buffer.
std::string format(const char* f, int a, int b = 0) {
    char text[32];
    std::snprintf(text, sizeof text, f, a, b);
    return text;
}
}  // namespace

void GameLayer::resetHudLooks() {
    if (auto* bar = hud.get<eng::ui::LoadingBar>("ProgressBar")) bar->setPercent(0);
    hud.setVisible("Image_game_ui_top_bushu_bg", false);
    if (auto* marker = hud.get("Image_wugui")) marker->setPositionX(-166);
    if (starAnimation_) starAnimation_->setPositionX(150);
    for (int i = 1; i <= 3; ++i) {
        hud.setPicture(format("Image_star%d_bg", i), "img/game_ui_top_star_bg.png");
        hud.setVisible(format("Image_star%d_guangmang", i), false);
    }
    hud.setText("AtlasLabel_score", "0");
}

void GameLayer::setLevel(int n) {
    hud.setText("AtlasLabel_level", format("%d", n));
}

// The two limits are tested separately, so a level shows moves, time, both or neither. A hidden
// label keeps its old text.
void GameLayer::InitBushuOrTime() {
    bool moves = attempt.movesLeft > 0, timed = attempt.timeLeft > 0;
    for (const char* name : {"AtlasLabel_moves", "Image_moves_bg", "Image_title_bushu"}) {
        hud.setVisible(name, moves);
    }
    for (const char* name : {"AtlasLabel_time", "Image_time_bg", "Image_title_time"}) {
        hud.setVisible(name, timed);
    }
    if (moves) hud.setText("AtlasLabel_moves", format("%d", attempt.movesLeft));
    // Seconds are padded to two digits: 125 s left gives 2:05.
    if (timed)
        hud.setText("AtlasLabel_time",
                    format("%d:%02d", attempt.timeLeft / 60, attempt.timeLeft % 60));
}

void GameLayer::showMainUI() {
    hud.slideIn();
    for (ShoujiSprite* icon : goalIcons_) {
        if (!icon) continue;
        // Stopping the actions also drops the callback at the end of a flight, so a hidden icon
        // can't fill its slot later.
        icon->stopAllActions();
        icon->setVisible(false);
    }
}

void GameLayer::hideMainUI(bool instant) {
    hud.slideOut(instant);
}

eng::Vec2 GameLayer::goalSlotPoint(int count, int i) {
    static const float xs[4][4] = {{321}, {275, 369}, {227, 321, 415}, {181, 275, 369, 461}};
    // Row count - 1 holds the x values for that many goals, so count 2 with i 1 gives (369, 992).
    // Short rows are padded with zeros, which the test i >= count keeps out of reach.
    if (count < 1 || count > 4 || i < 0 || i >= count) return eng::Vec2();
    return eng::Vec2(xs[count - 1][i], 992);
}

// The goal slots wait empty for their icons; slots beyond the level's goals stay hidden.
void GameLayer::placeGoalSlots(int count) {
    // Widget names count from 1 while i counts from 0. All slots are visited, so those used by a
    // level with more goals are cleared too.
    for (int i = 0; i < ChengyuInfo::kMaxShouji; ++i) {
        hud.setPicture(format("Image_shouji_%d", i + 1), "img/image_null.png");
        hud.setVisible(format("Image_shouji_tok_%d", i + 1), false);
        hud.setVisible(format("AtlasLabel_shouji_%d", i + 1), false);
        eng::ui::Widget* slot = hud.get("Image_shouji_bg_%d", i + 1);
        if (!slot) continue;
        slot->setVisible(i < count);
        if (i < count) slot->setPosition(goalSlotPoint(count, i));
    }
}
