// Board cell: what covers ask of the board when their hits end, neighbour hits, and the jam
// hooks that the creatures fill in.
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "level/pieces/MarkSprite.h"

void GameObject::doZhenSui() {
    if (mark3_) mark3_->shatter();
}

void GameObject::markHitCallback() {
    if (board_) board_->doFillFruitOperate();
}

void GameObject::markHitCallback2() {
    if (board_) board_->xiaLouFinish();
}

GameObject* GameObject::getJamObject() {
    return nullptr;
}

void GameObject::PlayFruitFlyJamEffect(eng::Node* sprite, GameObject*) {
    PlayFruitDestroyEffect(sprite);
}
