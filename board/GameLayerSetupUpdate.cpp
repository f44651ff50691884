// Board controller: starting and stopping the per-frame update and the time tick.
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
