// The state of one attempt at a level: everything a retry starts afresh, kept in one value so
// that a retry is one assignment and no field can be forgotten.
#pragma once

#include <array>
#include <tuple>

#include "level/ChengyuInfo.h"

class BoardGuide;

struct Attempt {
    enum LevelResult { kResultNone, kResultWon, kResultLost };
    static constexpr int kFallSpeed = 750;  // points per second

    int score = 0;
    int movesLeft = 0;
    int timeLeft = 0;
    int blocksLeft = 0;
    // Goals, stars and the decision.
    std::array<int, ChengyuInfo::kMaxShouji> goalLeft = {};
    int stars = 0;
    std::array<bool, 3> starReached = {};
    int failCounter = 0;
    int levelResult = kResultNone;
    bool levelOver = false;
    bool playActive = false;
    bool escaped = false, snakeBited = false;
    // The opening sequence has ended; touches are refused until then.
    bool initFinish = false;
    bool rearranging = false;          // a reshuffle or a refill by the engine runs
    BoardGuide* guideLayer = nullptr;  // the tutorial overlay while it stands on the board
    // The turn cycle: what the last move still owes, and the counters input and the hint keep.
    int busyCount = 0;
    bool playerMoved = false, transDone = false, hintAllowed = false;
    bool mouseMoving = false, jamBusy = false;
    bool hammerMode = false, magicMode = false, superMagicMode = false, swapMode = false;
    int fallSpeed = kFallSpeed;
    int comboCount = 0;
    int hintCounter = 0;
    int spawnCounter = 0;   // pieces created by refills in the attempt
    int duyeKillCount = 0;  // poison leaves destroyed since the move began: then none grows
    // The end-of-level bonus and the result.
    bool resultShown = false, meteorRunning = false, bonusReady = false;
    bool bonusRunning = false;  // the bonus runs: no early-level colour rules
    // Display memory: the values last written, so that labels change only with their value.
    int movesShown = -1, scoreShown = -1;
    std::array<int, ChengyuInfo::kMaxShouji> goalShown = {-1, -1, -1, -1};
    int progressShown = 0;
    // Play time for the attempt log: whole seconds of the board's clock while the update runs.
    int attemptSeconds = 0;
    long lastSecondSeen = 0;

    auto tie() const {
        return std::tie(score, movesLeft, timeLeft, blocksLeft, goalLeft, stars, starReached,
                        failCounter, levelResult, levelOver, playActive, escaped, snakeBited,
                        initFinish, rearranging, guideLayer, busyCount, playerMoved, transDone,
                        hintAllowed, mouseMoving, jamBusy, hammerMode, magicMode, superMagicMode,
                        swapMode, fallSpeed, comboCount, hintCounter, spawnCounter, duyeKillCount,
                        resultShown, meteorRunning, bonusReady, bonusRunning, movesShown,
                        scoreShown, goalShown, progressShown, attemptSeconds, lastSecondSeen);
    }
    bool operator==(const Attempt& o) const { return tie() == o.tie(); }
    bool operator!=(const Attempt& o) const { return !(*this == o); }
};
