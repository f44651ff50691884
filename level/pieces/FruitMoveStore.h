// Stones and snake pieces of the piece layer: they stop a striped fruit's line.
#pragma once

#include "board/ElementLayer2.h"

class FruitMoveStore : public ElementLayer2 {
public:
    // Kinds 10 and 11 (stones), 14 (snake body) and 15 (snake tail).
    static FruitMoveStore* create(int kind);

    void clearSelect() override { removeCursor(); }
    void setSelect() override { addCursor(); }
    bool canMove() override { return false; }
    // Only the second stone can be swapped.
    bool canSwap() override { return getType() == kPieceStoneB; }
    bool SetState(int, bool) override { return false; }
    bool canPlaceApple() override { return false; }
    bool canXiaochu() override { return false; }
};
