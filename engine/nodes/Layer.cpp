// Scene, layer and colour layer.
#include "engine/nodes/Layer.h"

#include "engine/base/Director.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"

namespace eng {

// Gives scenes and layers the size of the window and ties a layer's input registration to its time
// on stage. The enabled flags hold what was asked for: the setters reach the dispatchers only
// while the layer runs, and otherwise onEnter registers from the flags. A colour layer keeps its
// fill in the node's own colour and opacity and draws it as one rectangle.
bool Scene::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

bool Layer::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

// The setters for priority and swallowing only store their values, so a change made on stage
// reaches the dispatcher at the next registration.
void Layer::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority_,
                                                                       swallows_);
}

void Layer::unregisterFromTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

void Layer::setTouchEnabled(bool on) {
    if (on == touchEnabled_) return;
    touchEnabled_ = on;
    // Without this test a layer enabled before it enters would register twice, here and in
    // onEnter.
    if (!isRunning()) return;
    if (on) {
        registerWithTouchDispatcher();
    } else {
        unregisterFromTouchDispatcher();
    }
}

void Layer::setKeypadEnabled(bool on) {
    if (on == keypadEnabled_) return;
    keypadEnabled_ = on;
    if (!isRunning()) return;
    auto* keys = Director::getInstance()->getKeyDispatcher();
    if (on) {
        keys->addDelegate(this);
    } else {
        keys->removeDelegate(this);
    }
}

// Registers before the base class enters the children, so this layer reaches the dispatchers ahead
// of its child layers.
void Layer::onEnter() {
    if (touchEnabled_) registerWithTouchDispatcher();
    if (keypadEnabled_) Director::getInstance()->getKeyDispatcher()->addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_) unregisterFromTouchDispatcher();
    if (keypadEnabled_) Director::getInstance()->getKeyDispatcher()->removeDelegate(this);
    Node::onExit();
}

LayerColor* LayerColor::create(const Color4B& color) {
    const Size& s = Director::getInstance()->getWinSize();
    return create(color, s.width, s.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* l = new LayerColor();
    if (!l->initWithColor(color, width, height)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    Layer::init();
    setColor(Color3B(color.r, color.g, color.b));
    // The alpha becomes the node's opacity, which visit has already combined with the parent's
    // when draw receives it.
    setOpacity(color.a);
    // Has to follow Layer::init, which sets the window's size.
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(Renderer& r, const AffineTransform& world, uint8_t opacity) {
    const Size& s = getContentSize();
    SolidCommand cmd;
    cmd.points = {{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}};
    cmd.color = Color4B(getColor(), opacity);
    cmd.world = world;
    r.drawSolid(cmd);
}

}  // namespace eng
