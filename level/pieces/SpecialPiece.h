// Base of the pieces that are not fruits: selected with the plain cursor, never given a special
// effect and never a place for an apple; each says how it falls, swaps and is eliminated.
#pragma once

#include "board/ElementLayer2.h"

class SpecialPiece : public ElementLayer2 {
public:
    void clearSelect() override { removeCursor(); }
    void setSelect() override { addCursor(); }
    bool SetState(int, bool) override { return false; }
    bool canPlaceApple() override { return false; }
};
