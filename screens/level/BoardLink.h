// What the level dialogs ask of the board they stand on. The level flow's set-up fills it in
// with the running board; a dialog opened with no board finds these empty and does nothing.
#pragma once

#include <functional>

struct BoardLink {
    // Leave the board for the level map with a return code.
    std::function<void(int code)> transToLevelScene;
    // Go on with the attempt after product 207 (add-moves) or 208 (add-time) was obtained.
    std::function<void(int product)> ContinueToPlay;
    // The loss dialog: the attempt is lost with this score; it is logged and the board cleared.
    std::function<void(int score)> loseAttempt;
    // The win dialog's next button.
    std::function<void()> NextLevel;
    // Opens the entry dialog of a level from the board (retry, next).
    std::function<void(int level, int origin)> EnterGame;
    // Starts the attempt at `level` on the running board; logs the running attempt first.
    std::function<void(int level, bool logRunning)> restartAt;
    // The paused board goes on.
    std::function<void()> OpenTimer;
    std::function<void()> HappyTimeRemoveCallbak;
    std::function<void(bool use)> callbackAdd3bu;

    static BoardLink& get();
};
