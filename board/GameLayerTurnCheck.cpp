// Board controller: the level check that decides an attempt, won or lost.
#include "board/GameLayer.h"
#include "engine/base/Log.h"

namespace {
constexpr float kWinResultDelay = 0.4f;
}

void GameLayer::StepFinish() {
    if (levelOver) {
        // The bonus phase: the win opens once the bonus has spent every move.
        if (movesLeft <= 0) {
            if (resultShown) return;
            resultShown = true;
            scheduleOnce([this](float dt) { popSuccUI(dt); }, kWinResultDelay, "popSuccUI");
        } else if (bonusReady) {
            meteorRunning = true;
            doMeteorOperation();
        }
        return;
    }
    int target = levelInfo ? levelInfo->score : 0;
    if (timeLeft == 0 && blocksLeft <= 0 && score >= target && IsShoujiFinish()) {
        levelResult = kResultWon;
        eng::log("level won");
        if (movesLeft <= 0) {
            PopGameResult(true);
        } else {
            levelOver = true;
            PopHappyTime();
        }
        return;
    }
    if ((movesLeft <= 0 && timeLeft <= 0) || getEscaped() || getSnakeBited()) {
        // The last falls and goal flights of a move still count: the loss waits for the
        // third idle check in a row.
        if (failCounter > 1) {
            failCounter = 0;
            levelResult = kResultLost;
            eng::log("level lost");
            PopGameResult(false);
        }
        ++failCounter;
    }
}

void GameLayer::popSuccUI(float) {
    PopGameResult(true);
}
