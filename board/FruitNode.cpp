// Clipped board layers.
#include "board/FruitNode.h"

#include "engine/base/Log.h"

// Clips a layer's children to the shapes in a stencil node that init hands to the base class;
// poking adds shapes there and clearing empties it.
FruitNode* FruitNode::create() {
    return eng::createNode<FruitNode>();
}

bool FruitNode::init() {
    if (!eng::ClippingNode::init(eng::Node::create())) {
        eng::log("CirCularNode parent init failed!");
        return false;
    }
    return true;
}

void FruitNode::pokeHoleAtPoint(eng::Node* node, const eng::Vec2& point) {
    node->setPosition(point);
    getStencil()->addChild(node);
}

void FruitNode::clearBg() {
    getStencil()->removeAllChildren();
}
