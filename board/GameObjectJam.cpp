// Board cell: the jam beside it that takes its eliminated fruit, the fruit's flight into it
// and the goal of an emptied jam.
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "board/ParabolaTo.h"
#include "engine/actions/Actions.h"
#include "level/ShoujiType.h"
#include "level/pieces/MarkJam.h"

namespace {
constexpr float kFlight = 0.4f, kSink = 0.2f;

MarkJam* jamOf(GameObject* cell) {
    return cell ? dynamic_cast<MarkJam*>(cell->getMark3()) : nullptr;
}
}  // namespace

GameObject* GameObject::getJamObject() {
    if (!board_) return nullptr;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            GameObject* cell = board_->getObject(row_ + dr, col_ + dc);
            MarkJam* jam = cell != this ? jamOf(cell) : nullptr;
            if (jam && jam->takesFruit()) {
                jam->addJamShatterCount();
                return cell;
            }
        }
    }
    return nullptr;
}

// The fruit turns once while thrown over the jar, then sinks into it; the jar is busy until
// it has arrived.
void GameObject::PlayFruitFlyJamEffect(eng::Node* sprite, GameObject* jamCell) {
    eng::RefPtr<MarkJam> jam(jamOf(jamCell));
    if (!jam) {
        PlayFruitDestroyEffect(sprite);
        return;
    }
    jam->fruitFlying();
    const eng::Vec2 at = jamCell->getPos();
    sprite->runAction(eng::Sequence::create({
        eng::Spawn::create(
            {eng::RotateBy::create(kFlight, 360),
             ParabolaTo::create(kFlight, sprite->getPosition(), at + eng::Vec2(0, 35), 70, 80)}),
        eng::Spawn::create(
            {eng::MoveTo::create(kSink, at - eng::Vec2(0, 15)), eng::ScaleTo::create(kSink, 0.5f)}),
        eng::CallFunc::create([jam] { jam->fruitArrived(); }),
        eng::RemoveSelf::create(),
    }));
}

void GameObject::clearMarkJam() {
    if (board_) board_->collectObject(pos_, ShoujiType::kJam);
}
