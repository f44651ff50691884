// Base of every dialog and screen layer: the back-key hook its modal container asks.
#pragma once

#include "engine/nodes/Layer.h"

class BaseLayer : public eng::Layer {
public:
    static BaseLayer* create() { return eng::createNode<BaseLayer>(); }
    // True when the layer has consumed a press of the back key; false lets its container close.
    virtual bool backClick() { return false; }
};
