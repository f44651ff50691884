// The beam picture of a striped fruit's effect.
#pragma once

#include "app/base/BaseSprite.h"

class EffectsSprite : public BaseSprite {
public:
    // "img/eff/crossv.png" for a vertical beam, "img/eff/crossh.png" for a horizontal one.
    static EffectsSprite* createCard(bool vertical);
    bool isVertical() const { return vertical_; }

private:
    bool vertical_ = false;
};
