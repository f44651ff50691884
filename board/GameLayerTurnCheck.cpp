// Board controller: the level check that decides an attempt, won or lost.
#include "board/BoardGuide.h"
#include "board/GameLayer.h"
#include "engine/base/Log.h"

namespace {
constexpr float kWinResultDelay = 0.4f;

// A guided move may decide the level: the tutorial leaves, so that it swallows no touch meant
// for the bonus or the result.
void endTutorial(Attempt& a) {
    if (a.guideLayer) a.guideLayer->levelDecided();
}
}  // namespace

void GameLayer::StepFinish() {
    if (attempt.levelOver) {
        // The bonus phase: the win opens once the bonus has spent every move.
        if (attempt.movesLeft <= 0) {
            if (attempt.resultShown) return;
            attempt.resultShown = true;
            scheduleOnce([this](float dt) { popSuccUI(dt); }, kWinResultDelay, "popSuccUI");
        } else if (attempt.bonusReady) {
            attempt.meteorRunning = true;
            doMeteorOperation();
        }
        return;
    }
    int target = levelInfo ? levelInfo->score : 0;
    if (attempt.timeLeft == 0 && attempt.blocksLeft <= 0 && attempt.score >= target &&
        IsShoujiFinish()) {
        attempt.levelResult = Attempt::kResultWon;
        eng::log("level won");
        endTutorial(attempt);
        // The log keeps the moves and the score of the decision; the bonus adds to the score.
        levelEnd.log.useMoves = usedMoves();
        levelEnd.log.score = levelEnd.decidedScore = attempt.score;
        if (attempt.movesLeft <= 0) {
            PopGameResult(true);
        } else {
            attempt.levelOver = true;
            PopHappyTime();
        }
        return;
    }
    if ((attempt.movesLeft <= 0 && attempt.timeLeft <= 0) || getEscaped() || getSnakeBited()) {
        // The last falls and goal flights of a move still count: the loss waits for the
        // third idle check in a row.
        if (attempt.failCounter > 1) {
            attempt.failCounter = 0;
            attempt.levelResult = Attempt::kResultLost;
            eng::log("level lost");
            endTutorial(attempt);
            PopGameResult(false);
        }
        ++attempt.failCounter;
    }
}

void GameLayer::popSuccUI(float) {
    PopGameResult(true);
}
