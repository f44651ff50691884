// A clipped board layer: its children show only inside the cell tiles poked into its stencil.
#pragma once

#include "engine/nodes/ClippingNode.h"

class FruitNode : public eng::ClippingNode {
public:
    static FruitNode* create();
    bool init() override;

    // Places `node` at `point` and adds it to the stencil.
    void pokeHoleAtPoint(eng::Node* node, const eng::Vec2& point);
    // Removes every stencil child.
    void clearBg();
};
