// The walnut: falls and swaps like a fruit, is never eliminated, leaves through the exits.
#pragma once

#include "level/pieces/SpecialPiece.h"

class WalnutSprite : public SpecialPiece {
public:
    static WalnutSprite* create(int kind);

    bool canMove() override { return true; }
    bool canSwap() override { return true; }
    bool canXiaochu() override { return false; }
};
