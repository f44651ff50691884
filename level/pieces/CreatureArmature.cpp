// Creature armatures: loading, and movements that fall back to "completed" when missing.
#include "level/pieces/CreatureArmature.h"

#include <set>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"

namespace creature {
namespace {
// True when the movement can play; otherwise says so once per armature and movement.
bool playable(eng::Armature* armature, const std::string& movement) {
    const eng::ArmatureData* data = armature ? armature->getArmatureData() : nullptr;
    if (data && data->movement(movement)) return true;
    static std::set<std::string> logged;
    std::string name = (armature ? armature->getArmatureName() : "?") + "/" + movement;
    if (logged.insert(name).second) eng::log("creature movement %s is missing", name.c_str());
    return false;
}
}  // namespace

eng::Armature* makeArmature(const std::string& name) {
    return makeArmature(name, "img/armature/" + name + ".ExportJson");
}

eng::Armature* makeArmature(const std::string& name, const std::string& file) {
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
    return eng::Armature::create(name);
}

eng::Armature* attachArmature(eng::Node* parent, const std::string& name, const eng::Vec2& at) {
    eng::Armature* armature = makeArmature(name);
    armature->setPosition(at);
    parent->addChild(armature);
    return armature;
}

void playOnce(eng::Armature* armature, const std::string& movement, std::function<void()> done) {
    if (!playable(armature, movement)) {
        if (armature) armature->getAnimation()->setMovementEventCallFunc(nullptr);
        done();
        return;
    }
    eng::ArmatureAnimation* animation = armature->getAnimation();
    // Once completed, the handler lets go of what `done` holds: a creature that owns the
    // armature and hands it a reference to itself must not be kept alive by it.
    animation->setMovementEventCallFunc(
        [movement, done](eng::Armature* owner, eng::MovementEventType type, const std::string& id) {
            if (type != eng::MovementEventType::COMPLETE || id != movement) return;
            owner->getAnimation()->setMovementEventCallFunc(nullptr);
            done();
        });
    animation->play(movement, 0);
}

void playLoop(eng::Armature* armature, const std::string& movement) {
    if (!playable(armature, movement)) return;
    armature->getAnimation()->setMovementEventCallFunc(nullptr);
    armature->getAnimation()->play(movement, 1);
}

}  // namespace creature
