// Sprite creation, frames and drawing.
#include "engine/nodes/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/textures/Texture2D.h"

namespace eng {
namespace {
// Builds sprites and turns their current frame into one textured quad per draw. The factories pass
// an init function to `make`, which returns an autoreleased sprite, or null when init fails. File
// and frame inits end in `initWithTexture`, which runs `init` first and then stores texture and
// rectangle. `draw` later reads both, so the rectangle must fit the texture held at that moment.
template <class F>
Sprite* make(F initFn) {
    auto* s = new Sprite();
    if (!initFn(s)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}
}  // namespace

Sprite* Sprite::create() {
    return make([](Sprite* s) { return s->init(); });
}
Sprite* Sprite::create(const std::string& file) {
    return make([&](Sprite* s) { return s->initWithFile(file); });
}
Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return make([&](Sprite* s) { return s->initWithSpriteFrame(SpriteFrame::create(file, rect)); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return make([&](Sprite* s) {
        // A null texture gives an empty rectangle, and the sprite is still created; it draws
        // nothing until it gets a texture.
        Size sz = texture ? texture->getContentSize() : Size();
        return s->initWithTexture(texture, Rect(0, 0, sz.width, sz.height));
    });
}
Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return make([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return make([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    return f ? createWithSpriteFrame(f) : create(name);
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    // A picture packed into an atlas shows from there, so that its family shares a texture.
    if (SpriteFrame* packed = SpriteFrameCache::getInstance()->findSpriteFrame(file)) {
        return initWithSpriteFrame(packed);
    }
    Texture2D* t = TextureCache::getInstance()->addImage(file);
    Size sz = t->getContentSize();
    return initWithTexture(t, Rect(0, 0, sz.width, sz.height));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    // A virtual call, so a subclass that overrides `init` has it run here, before texture and size
    // are set.
    init();
    texture_ = texture;
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    // Failing here makes `make` delete the sprite, so the factories return null for a null frame.
    if (!frame) return false;
    return initWithTexture(frame->getTexture(), frame->getRect());
}

// Rectangle and content size stay as they were; a texture with another layout needs
// `setTextureRect` as well.
void Sprite::setTexture(Texture2D* texture) {
    texture_ = texture;
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    texture_ = frame->getTexture();
    setTextureRect(frame->getRect());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    const Rect& r = frame->getRect();
    // Compares by value: a different SpriteFrame object with the same texture and rectangle counts
    // as displayed.
    return frame->getTexture() == texture_.get() && r.origin == rect_.origin &&
           r.size == rect_.size;
}

SpriteFrame* Sprite::displayFrame() const {
    return SpriteFrame::create(texture_.get(), rect_);
}

void Sprite::draw(Renderer& r, const AffineTransform& world, uint8_t opacity) {
    if (!texture_) return;
    QuadCommand cmd;
    cmd.texture = texture_.get();
    cmd.rect = rect_;
    // The quad takes the content size, not the rectangle's, so a content size set after the frame
    // stretches the picture.
    cmd.size = getContentSize();
    cmd.flipX = flipX_;
    cmd.flipY = flipY_;
    cmd.color = Color4B(getColor(), opacity);
    cmd.world = world;
    r.drawQuad(cmd);
}

}  // namespace eng
