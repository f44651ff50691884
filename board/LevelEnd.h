// The level end's state: the attempt log with its loss snapshot, the meteors of the bonus and
// what the decision and the win gave. Opened afresh with the attempt log at every reset; an
// attempt continued after a loss keeps it.
#pragma once

#include <array>

#include "store/BattleLogData.h"

struct LevelEnd {
    static constexpr int kMaxMeteors = 81;
    // How far the end has come, for the tools that watch it.
    enum Phase { kPlaying, kBonus, kWon, kContinue, kLost };
    struct Target {
        int col = -1, row = -1;
    };

    BattleLogData log;
    // A copy of the log taken when the continue offer opens; its levelId is -1 while none.
    BattleLogData lossSnapshot = [] {
        BattleLogData none;
        none.levelId = -1;
        return none;
    }();
    int meteorCount = 0;
    std::array<Target, kMaxMeteors> meteorTargets{};
    int meteorsLaunched = 0;
    // Moves the add-3-moves bonus gave (the log counts them as used moves).
    int bonusMoves = 0;
    Phase phase = kPlaying;
    int decidedScore = 0;
    int winStars = 0, winSilver = 0, winPower = 0;

    // A result has opened: the win dialog after any bonus, or the continue offer.
    bool resultOpened() const { return phase >= kWon; }
};
