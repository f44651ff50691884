// The dialogs the board opens at a level's end and before the next attempt. They stand higher
// up than the board, so the screens fill these in when the game starts; an empty one is logged
// and the board goes on as if the dialog had closed at once.
#pragma once

#include <functional>

class GameLayer;
class ZhuyanLayer;

struct BoardDialogs {
    struct Win {
        int level = 0, silver = 0, score = 0, stars = 0, power = 0;
        bool last = false;  // no next level to open: "next" goes home
    };
    struct Continue {
        int moves = 0, time = 0, score = 0;
        bool escaped = false, snakeBited = false;
    };
    // The win dialog, or the continue offer, inside the board's new container.
    std::function<void(GameLayer& board, ZhuyanLayer& container, const Win& win)> openWin;
    std::function<void(GameLayer& board, ZhuyanLayer& container, const Continue& offer)>
        openContinue;
    // The bonus banner; it calls HappyTimeRemoveCallbak when it has gone.
    std::function<void(GameLayer& board)> openHappyTime;
    // The offer of the add-3-moves bonus at the start of an attempt; it calls callbackAdd3bu.
    std::function<void(GameLayer& board)> openAdd3bu;
    // The entry dialog of a level over the board (retry, next).
    std::function<void(GameLayer& board, int level, int origin)> openEntry;
    // The forced exit after the account was taken over elsewhere, over the board.
    std::function<void(GameLayer& board)> openForceExit;
    // The level map's reaction to a return code.
    std::function<void(int code)> mapReturnCode;
    // Hides the ranking panel (moving on to the next level).
    std::function<void()> hideRanking;

    static BoardDialogs& get();
};
