// Layers: full-screen nodes that can take touches and keys; colour layers fill themselves.
#pragma once

#include "engine/nodes/Node.h"

namespace eng {

class Layer : public Node {
public:
    static Layer* create() { return createNode<Layer>(); }
    bool init() override;

    // Targeted touches: registered while the layer is on stage.
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchPriority(int p) { touchPriority_ = p; }
    int getTouchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool on) { swallows_ = on; }
    // Subclasses may register differently (another priority, no swallowing).
    virtual void registerWithTouchDispatcher();
    void unregisterFromTouchDispatcher();

    // Back and menu keys: registered while the layer is on stage.
    void setKeypadEnabled(bool on);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    void onEnter() override;
    void onExit() override;

private:
    bool touchEnabled_ = false, keypadEnabled_ = false, swallows_ = true;
    int touchPriority_ = 0;
};

class LayerColor : public Layer {
public:
    static LayerColor* create() { return create(Color4B(0, 0, 0, 0)); }
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);
    void draw(Renderer& r, const AffineTransform& world, uint8_t opacity) override;
};

}  // namespace eng
