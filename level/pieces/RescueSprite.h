// One cell of an animal to rescue ("rescue" layer).
#pragma once

#include "board/CellSprite.h"

class RescueSprite : public CellSprite {
public:
    static RescueSprite* create(int code) { return make<RescueSprite>(code, ""); }
};
