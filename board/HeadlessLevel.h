// Opens a level's board without a window and plays its opening until it takes input: the one
// way the simulator, the benchmarks, the soak and the test fixtures start an attempt.
#pragma once

#include "board/GameLayer.h"
#include "engine/base/Types.h"

class HeadlessLevel {
public:
    // Far beyond any opening sequence, which lasts a few seconds of game time.
    static constexpr double kOpeningSeconds = 60;

    // The board of `level` (a subclass of the board controller, for runners that watch it) in
    // a scene of its own; a board opened before leaves with its scene. The level becomes the
    // chosen one ("selectLevel"), as the map makes it; the opening has not played yet.
    template <class Board = GameLayer>
    static Board* open(int level) {
        choose(level);
        Board* board = eng::createNode<Board>();
        stage(board);
        return board;
    }
    // Steps the virtual clock until the opening has ended and the board takes input; false
    // when `seconds` of game time pass first.
    static bool playOpening(GameLayer* board, double seconds = kOpeningSeconds);
    // `open`, then `playOpening`; null when the board did not come to take input.
    template <class Board = GameLayer>
    static Board* play(int level, double seconds = kOpeningSeconds) {
        Board* board = open<Board>(level);
        return playOpening(board, seconds) ? board : nullptr;
    }

private:
    static void choose(int level);
    static void stage(GameLayer* board);
};
