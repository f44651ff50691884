// The board as orchard-sim plays it: the game's own board, counting its reshuffles.
#pragma once

#include "board/GameLayer.h"

class SimBoard : public GameLayer {
public:
    void doRandomPaixu() override {
        ++reshuffles;
        GameLayer::doRandomPaixu();
    }
    // A result has opened: the win dialog after any bonus, or the continue offer.
    bool resultOpened() const { return levelEnd.phase >= LevelEnd::kWon; }
    int reshuffles = 0;
};
