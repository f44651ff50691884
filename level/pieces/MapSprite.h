// The tile of a cell ("one" layer): blocks and the routes of mice and snakes.
#pragma once

#include "board/CellSprite.h"

class MapSprite : public CellSprite {
public:
    // Kinds with a picture: 2 to 6 and 10; null for any other kind.
    static MapSprite* create(int kind);
    static bool hasPicture(int kind);

    // Switches the picture to that of a kind (2, 3, 5, 6, 7, 8); any other kind shows none.
    void setState(int kind);
    // One hit on the tile, taken when the piece over it is eliminated: a block loses a layer,
    // a mouse route is dug where the mice may dig.
    virtual void Detonate();
    // The block-break effect at the tile.
    void PlayBackgroundXiaochu(int kind);
    // The block is gone: the cell forgets it and collects the block goal; the sprite leaves.
    void clear();
};
