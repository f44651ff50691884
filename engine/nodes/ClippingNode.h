// A node whose children show only inside (or, inverted, outside) the shapes of a stencil node.
#pragma once

#include "engine/nodes/Node.h"

namespace eng {

class ClippingNode : public Node {
public:
    static ClippingNode* create() { return create(nullptr); }
    static ClippingNode* create(Node* stencil);
    bool init() override { return init(nullptr); }
    bool init(Node* stencil);

    // The stencil is no child: it is retained here, placed in this node's space, and enters and
    // leaves the stage with this node. Without a stencil the children draw unclipped.
    Node* getStencil() const { return stencil_.get(); }
    void setStencil(Node* stencil);
    // Only stencil pixels whose alpha is above the threshold count; at 1 (the default) every
    // drawn shape counts whole, transparent parts included.
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float t) { alphaThreshold_ = t; }
    bool isInverted() const { return inverted_; }
    void setInverted(bool on) { inverted_ = on; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& r, const AffineTransform& parentWorld, uint8_t parentOpacity) override;

private:
    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace eng
