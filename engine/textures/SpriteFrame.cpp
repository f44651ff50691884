// Sprite frames and their cache.
#include "engine/textures/SpriteFrame.h"

#include "engine/base/FileUtils.h"
#include "engine/textures/Texture2D.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    if (!texture) return nullptr;
    auto* f = new SpriteFrame();
    f->texture_ = texture;
    f->rect_ = rect;
    f->autorelease();
    return f;
}

SpriteFrame* SpriteFrame::create(const std::string& file) {
    Texture2D* t = TextureCache::getInstance()->addImage(file);
    Size s = t->getContentSize();
    return create(t, Rect(0, 0, s.width, s.height));
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    return create(TextureCache::getInstance()->addImage(file), rect);
}

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return &instance;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it != frames_.end()) return it->second.get();
    if (!FileUtils::getInstance()->isFileExist(name)) return nullptr;
    SpriteFrame* f = SpriteFrame::create(name);
    frames_[name] = f;
    return f;
}

}  // namespace eng
