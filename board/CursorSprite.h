// The selection cursor of a piece: its picture and a copy of it that pulses out forever.
#pragma once

#include "app/base/BaseSprite.h"

class CursorSprite : public BaseSprite {
public:
    static CursorSprite* create();

private:
    void addPulse();
};
