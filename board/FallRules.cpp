// Falls and diagonal slides.
#include "board/FallRules.h"

#include "board/GameLayer.h"
#include "board/GameObject.h"

GameObject* FallRules::straightTarget(const GameObject* source) const {
    if (source->haveWeilan(GameObject::kBottom)) return nullptr;
    GameObject* target = nullptr;
    for (int r = source->getRow() + 1; r < GameLayer::kSize; ++r) {
        GameObject* cell = board_.getObject(r, source->getCol());
        if (!cell) continue;  // pieces fall through holes
        if (!cell->canAddFruit() || cell->haveWeilan(GameObject::kTop)) break;
        target = cell;
    }
    return target;
}

GameObject* FallRules::slideTarget(const GameObject* source) const {
    for (bool left : {true, false}) {
        GameObject* target =
            board_.getObject(source->getRow() + 1, source->getCol() + (left ? -1 : 1));
        if (!target || !target->canAddFruit()) continue;
        if (board_.levelHasFence && !cornerOpen(source, target, left)) continue;
        if (unreachableFromAbove(target, source->getRow())) return target;
    }
    return nullptr;
}

bool FallRules::cornerOpen(const GameObject* source, const GameObject* target, bool left) const {
    const int near = left ? GameObject::kLeft : GameObject::kRight;
    const int far = left ? GameObject::kRight : GameObject::kLeft;
    bool sBottom = source->haveWeilan(GameObject::kBottom), sNear = source->haveWeilan(near);
    bool tTop = target->haveWeilan(GameObject::kTop), tFar = target->haveWeilan(far);
    return !(sBottom && sNear) && !(sBottom && tTop) && !(sNear && tFar) && !(tTop && tFar);
}

bool FallRules::unreachableFromAbove(const GameObject* target, int fromRow) const {
    for (int r = fromRow; r >= 0; --r) {
        GameObject* cell = board_.getObject(r, target->getCol());
        if (!cell) continue;
        if (cell->haveWeilan(GameObject::kBottom)) return true;
        // A piece above will fall into the target by itself.
        if (cell->canMove()) break;
        // Busy cells count as able to take a piece: something is on its way into them.
        if (!cell->canAddFruitNoWaitActionFinish() || cell->haveWeilan(GameObject::kTop))
            return true;
    }
    // Nothing decided: only a fence over the target keeps the refill from reaching it.
    return target->haveWeilan(GameObject::kTop);
}
