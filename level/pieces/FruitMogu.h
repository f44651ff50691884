// The mushroom piece: a coloured piece that stays in place and can be eliminated.
#pragma once

#include "board/ElementLayer2.h"

class FruitMogu : public ElementLayer2 {
public:
    static FruitMogu* create(int colour, int kind);

    void clearSelect() override { removeCursor(); }
    void setSelect() override { addCursor(); }
    bool canMove() override { return false; }
    bool canSwap() override { return false; }
    bool SetState(int, bool) override { return false; }
    bool canPlaceApple() override { return false; }
    bool canXiaochu() override { return true; }
};
