// The worm: its resting look and the open mouth of a leaf's growth.
#include "level/pieces/MarkWorm.h"

#include "level/pieces/CreatureArmature.h"
#include "level/pieces/CreatureLooks.h"

MarkWorm* MarkWorm::createCard() {
    auto* worm = make<MarkWorm>(kMarkWorm, creature::kNullMark);
    if (!worm) return nullptr;
    worm->armature_ = creature::attachArmature(worm, "chozi", {35, 35});
    creature::playLoop(worm->armature_, "pinshi");
    return worm;
}

void MarkWorm::openMouth() {
    if (!opening_) addAnimationCount();
    opening_ = true;
    creature::playOnce(armature_, "zhangzui", [this] {
        opening_ = false;
        minusAnimationCount();
        creature::playLoop(armature_, "pinshi");
    });
}
