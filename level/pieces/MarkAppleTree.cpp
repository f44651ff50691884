// The apple tree: its stages, the movement between them and its resting sway.
#include "level/pieces/MarkAppleTree.h"

#include "board/SheetAnimation.h"
#include "level/pieces/CreatureArmature.h"
#include "level/pieces/CreatureLooks.h"

MarkAppleTree* MarkAppleTree::createCard() {
    auto* tree = make<MarkAppleTree>(kMarkAppleTree, creature::kNullMark);
    if (!tree) return nullptr;
    tree->armature_ = creature::attachArmature(tree, "pgshu", {35, 29});
    creature::playLoop(tree->armature_, "yao1");
    return tree;
}

void MarkAppleTree::growup() {
    if (stage_ >= kRipe) return;
    ++stage_;
    playChange(stage_ - 1);
}

void MarkAppleTree::birthApple() {
    stage_ = 1;
    playChange(kRipe);
}

void MarkAppleTree::playChange(int movement) {
    // A hit during a change restarts it: the count stays raised once until the last one ends.
    if (!changing_) addAnimationCount();
    changing_ = true;
    creature::playOnce(armature_, formatPath("baozha%d", movement), [this] {
        changing_ = false;
        minusAnimationCount();
        creature::playLoop(armature_, formatPath("yao%d", stage_));
    });
}
