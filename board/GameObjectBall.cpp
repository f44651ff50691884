// Board cell: what a fur ball asks of its cell.
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "level/ShoujiType.h"

void GameObject::clearMaoqiu() {
    if (board_) board_->collectObject(pos_, ShoujiType::kMaoqiu);
}

// The eaten fruit leaves without effect or goal.
void GameObject::ballEatFruit() {
    delWalnut();
}
