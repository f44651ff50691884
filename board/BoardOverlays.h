// The overlays the board opens during play: pause, prop help and the tutorial. They stand
// higher up than the board, so the level screens fill these in when the game starts; without
// them the pause is a bare container whose back key resumes play, and no help or tutorial opens.
#pragma once

#include <functional>

class BoardGuide;
class GameLayer;
class ZhuyanLayer;

struct BoardOverlays {
    // The pause dialog inside the board's new container, growing from one scale to another.
    std::function<void(GameLayer& board, ZhuyanLayer& container, float fromScale, float toScale)>
        openPause;
    // The prop help in a new container on the board.
    std::function<void(GameLayer& board)> openHint;
    // The tutorial overlay of the level, added to the board; null when it has none.
    std::function<BoardGuide*(GameLayer& board, int level)> openGuide;

    static BoardOverlays& get();
};
