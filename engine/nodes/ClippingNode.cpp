// Clipping node: the stencil's lifecycle follows the node; drawing brackets the children.
#include "engine/nodes/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace eng {

// Draws a node's children through the mask of a stencil node that is kept outside the child list.
// Since the base class does not reach the stencil, each lifecycle call is forwarded by hand, after
// the base on entering and before it on leaving. A visit draws the stencil into the mask, closes
// the mask, draws the node with its children and then pops the clip.
ClippingNode* ClippingNode::create(Node* stencil) {
    return createNode<ClippingNode>(stencil);
}

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil_.get() == stencil) return;
    // This reference keeps the former stencil alive for its exit calls below.
    RefPtr<Node> old = stencil_;
    stencil_ = stencil;
    if (!isRunning()) return;
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
    }
    if (stencil_) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer& r, const AffineTransform& parentWorld, uint8_t parentOpacity) {
    if (!needsVisit(r)) return;
    if (!stencil_) {
        Node::visit(r, parentWorld, parentOpacity);
        return;
    }
    RefPtr<Node> stencil = stencil_;  // a draw hook may replace the stencil
    r.beginStencil(alphaThreshold_, inverted_);
    // Opacity 255 keeps a faded parent from lowering the alpha that is compared with the
    // threshold.
    stencil->visit(r, nodeToParentTransform().concat(parentWorld), 255);
    r.endStencil();
    Node::visit(r, parentWorld, parentOpacity);
    r.popClip();
}

}  // namespace eng
