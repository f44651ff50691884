// The walnut: falls and swaps like a fruit, is never eliminated, leaves through the exits.
#pragma once

#include "board/ElementLayer2.h"

class WalnutSprite : public ElementLayer2 {
public:
    static WalnutSprite* create(int kind);

    void clearSelect() override { removeCursor(); }
    void setSelect() override { addCursor(); }
    bool canMove() override { return true; }
    bool canSwap() override { return true; }
    bool SetState(int, bool) override { return false; }
    bool canPlaceApple() override { return false; }
    bool canXiaochu() override { return false; }
};
