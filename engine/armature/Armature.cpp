// Armature creation and drawing of the current picture.
#include "engine/armature/Armature.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace eng {

Armature* Armature::create(const std::string& name) {
    auto* a = new Armature();
    a->initWithName(name);
    a->autorelease();
    return a;
}

bool Armature::initWithName(const std::string& name) {
    setAnchorPoint({0.5f, 0.5f});
    armatureName_ = name;
    data_ = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!data_) {
        log("armature %s is not loaded", name.c_str());
        return false;
    }
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    for (const MovementData& m : data_->movements) {
        std::vector<RefPtr<SpriteFrame>> pictures;
        for (const std::string& file : m.frames) {
            // A frame of a loaded frame list, else the picture file (a placeholder if missing).
            SpriteFrame* f = cache->spriteFrameByName(file);
            pictures.emplace_back(f ? f : SpriteFrame::create(file));
        }
        frames_.push_back(std::move(pictures));
    }
    // The armature's box is that of its first picture.
    for (const auto& pictures : frames_) {
        if (pictures.empty()) continue;
        setContentSize(pictures[0]->getRect().size);
        break;
    }
    return true;
}

void Armature::draw(Renderer& r, const AffineTransform& world, uint8_t opacity) {
    if (!data_ || data_->movements.empty()) return;
    const MovementData* shown = animation_.getCurrentMovement();
    size_t movement = shown ? size_t(shown - data_->movements.data()) : 0;
    const auto& pictures = frames_[movement];
    if (pictures.empty()) return;
    SpriteFrame* f = pictures[shown ? animation_.getCurrentFrameIndex() : 0].get();
    QuadCommand cmd;
    cmd.texture = f->getTexture();
    cmd.rect = f->getRect();
    cmd.size = f->getRect().size;
    // Pictures of other sizes than the first stay centred on the armature.
    const Size& box = getContentSize();
    cmd.offset = Vec2((box.width - cmd.size.width) / 2, (box.height - cmd.size.height) / 2);
    cmd.color = Color4B(getColor(), opacity);
    cmd.world = world;
    r.drawQuad(cmd);
}

void Armature::cleanup() {
    animation_.setMovementEventCallFunc(nullptr);
    Node::cleanup();
}

}  // namespace eng
