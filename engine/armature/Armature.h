// A skeletal animation node: shows the pictures of its movements as they play.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/nodes/Node.h"
#include "engine/textures/SpriteFrame.h"

namespace eng {

class Armature : public Node {
public:
    // The armature of that name, registered by ArmatureDataManager::addArmatureFileInfo. An
    // unknown name is logged and gives an empty armature that shows and plays nothing.
    static Armature* create(const std::string& name);
    Armature() : animation_(this) {}
    bool initWithName(const std::string& name);

    ArmatureAnimation* getAnimation() { return &animation_; }
    const std::string& getArmatureName() const { return armatureName_; }
    // Null for an empty armature.
    const ArmatureData* getArmatureData() const { return data_.get(); }

    void update(float dt) override { animation_.update(dt); }
    // Removed with cleanup, it plays no more: its movement handler is let go with what it holds
    // (often the node that owns the armature).
    void cleanup() override;
    void draw(Renderer& r, const AffineTransform& world, uint8_t opacity) override;

private:
    std::string armatureName_;
    std::shared_ptr<const ArmatureData> data_;
    std::vector<std::vector<RefPtr<SpriteFrame>>> frames_;  // per movement, as in the data
    ArmatureAnimation animation_;
};

}  // namespace eng
