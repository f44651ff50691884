// The monster piece: a coloured piece that falls, swaps and can be eliminated.
#pragma once

#include "board/ElementLayer2.h"

class FruitMonster : public ElementLayer2 {
public:
    static FruitMonster* create(int colour, int kind);

    void clearSelect() override { removeCursor(); }
    void setSelect() override { addCursor(); }
    bool canMove() override { return true; }
    bool canSwap() override { return true; }
    bool SetState(int, bool) override { return false; }
    bool canPlaceApple() override { return false; }
    bool canXiaochu() override { return true; }
};
