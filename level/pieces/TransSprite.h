// The conveyor piece of a cell ("trans" layer): its code, the way it moves its cell's content
// (1 up, 2 down, 3 left, 4 right, 0 none) and its picture.
#pragma once

#include "board/CellSprite.h"

class TransSprite : public CellSprite {
public:
    // Code 5 takes its look from the conveyors beside `cell`, which must stand already.
    static TransSprite* create(int code, GameObject* cell);

    int getTransType() const { return getType(); }
    int getTransNextType() const { return direction_; }

private:
    int direction_ = 0;
};
