// The tile of a cell ("one" layer): blocks and the routes of mice and snakes.
#pragma once

#include "board/CellSprite.h"

class MapSprite : public CellSprite {
public:
    // Kinds with a picture: 2 to 6 and 10; null for any other kind.
    static MapSprite* create(int kind);
    static bool hasPicture(int kind);
    // One hit on the tile, taken when the piece over it is eliminated; the tile kinds fill it in.
    virtual void Detonate() {}
};
