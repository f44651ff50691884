// Stones and snake pieces of the piece layer: they stop a striped fruit's line.
#pragma once

#include "level/pieces/SpecialPiece.h"

class FruitMoveStore : public SpecialPiece {
public:
    // Kinds 10 and 11 (stones), 14 (snake body) and 15 (snake tail).
    static FruitMoveStore* create(int kind);

    bool canMove() override { return false; }
    // Only the second stone can be swapped.
    bool canSwap() override { return getType() == kPieceStoneB; }
    bool canXiaochu() override { return false; }
};
