// Board cell: the 2 x 2 creatures' parts, their per-turn hooks and goals.
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "level/ShoujiType.h"
#include "level/pieces/MarkBear.h"
#include "level/pieces/MarkPig.h"

namespace {
// The anchor of kind T in the cell's cover, or null.
template <class T>
T* anchorOf(MarkSprite* cover) {
    auto* creature = dynamic_cast<T*>(cover);
    return creature && !creature->isChild() ? creature : nullptr;
}

// The sprite stands on the centre of its four cells.
const eng::Vec2 kToCentre(GameLayer::kPitch / 2, -GameLayer::kPitch / 2);
}  // namespace

void GameObject::placeParts(MarkBigCreature* big) {
    big->setPosition(pos_ + kToCentre);
    for (int i = 0; i < MarkBigCreature::kParts; ++i) {
        GameObject* cell = board_ ? board_->getObject(row_ + MarkBigCreature::kPartRow[i],
                                                      col_ + MarkBigCreature::kPartCol[i])
                                  : nullptr;
        if (cell) cell->AddMarkPig(big, i);
    }
}

void GameObject::AddMarkPig(MarkBigCreature* pig, int index) {
    MarkBigCreature* part = pig ? pig->getPart(index) : nullptr;
    if (!part) return;
    if (mark3_) mark3_->removeFromParent();
    mark3_ = part;
    placeOnLayer(part, layers_.cover);
}

void GameObject::markPigHuiXue() {
    if (MarkPig* pig = anchorOf<MarkPig>(mark3_.get())) pig->huiXue();
}

void GameObject::markBearTrowBoxAttack() {
    if (MarkBear* bear = anchorOf<MarkBear>(mark3_.get())) bear->throwBoxAttack();
}

void GameObject::clearMarkPig() {
    if (board_) board_->collectObject(pos_, ShoujiType::kPig);
}

void GameObject::clearMarkBear() {
    if (board_) board_->collectObject(pos_, ShoujiType::kBear);
}
