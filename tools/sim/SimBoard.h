// The board as orchard-sim plays it: the game's own board, counting its reshuffles.
#pragma once

#include "board/GameLayer.h"

class SimBoard : public GameLayer {
public:
    void doRandomPaixu() override {
        ++reshuffles;
        GameLayer::doRandomPaixu();
    }
    int reshuffles = 0;
};
