// Board controller: the per-frame update that lets input and the hint go on once the board is
// idle, and the time tick of timed levels.
#include <cstdio>

#include "board/GameLayer.h"

void GameLayer::OpenTimer() {
    if (timerOn_) return;
    timerOn_ = true;
    scheduleUpdate();
    schedule([this](float dt) { upTime(dt); }, 1.0f, "upTime");
}

void GameLayer::CancelTimer() {
    if (!timerOn_) return;
    timerOn_ = false;
    unscheduleUpdate();
    unschedule("upTime");
}

void GameLayer::update(float) {
    doChainXiaochu();
    updateGameResult();
    if (!atRest() || resultShown) return;
    // A moves level is checked at every idle frame, a timed one when its time has run out.
    if (timeLeft == 0 || getEscaped() || getSnakeBited()) StepFinish();
    if (levelOver || resultShown) return;
    if (playerMoved) {
        // The move has settled: the turn ends.
        playerMoved = transDone = hintAllowed = false;
        mouseMoving = jamBusy = false;
        return;
    }
    transDone = mouseMoving = false;
    if (!rearranging && !hintAllowed) hintAllowed = true;
}

void GameLayer::upTime(float) {
    if (!levelInfo || levelInfo->time == 0 || timeLeft <= 0) {
        unschedule("upTime");
        return;
    }
    --timeLeft;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", timeLeft / 60, timeLeft % 60);
    hud.setText("AtlasLabel_time", text);
}
