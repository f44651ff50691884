// The conveyor piece of a cell ("trans" layer).
#pragma once

#include "board/CellSprite.h"

class TransSprite : public CellSprite {
public:
    static TransSprite* create(int code) { return make<TransSprite>(code, ""); }
};
