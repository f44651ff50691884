// Board cell: what covers ask of the board when their hits end, and neighbour hits.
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
