// Board controller: the turns of the 2 x 2 creatures, each anchor in reading order.
#include "board/GameLayer.h"
#include "board/GameObject.h"

namespace {
void visitCells(GameLayer& board, void (GameObject::*hook)()) {
    for (auto& row : board.cells) {
        for (GameObject* cell : row) {
            if (cell) (cell->*hook)();
        }
    }
}
}  // namespace

void GameLayer::objectMarkPigOperate() {
    visitCells(*this, &GameObject::markPigHuiXue);
}

void GameLayer::objectMarkBearOperate() {
    visitCells(*this, &GameObject::markBearTrowBoxAttack);
}
