// The level map (for now only its background).
#pragma once

#include "app/base/BaseLayer.h"

class LevelLayer1 : public BaseLayer {
public:
    static LevelLayer1* create() { return eng::createNode<LevelLayer1>(); }
    bool init() override;
};
