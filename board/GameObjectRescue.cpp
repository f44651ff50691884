// Board cell: the rescue animal or part it holds, the block hits that reach it and the goal
// of an animal rescued.
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "level/pieces/RescueSprite.h"

// The anchor lays a part into each later cell of its box, in reading order; a cell that
// already holds an animal or part, or a box that leaves the board, makes none.
void GameObject::AddRescue(int code) {
    const rescue::Shape* shape = rescue::shapeOf(code);
    if (rescue_ || !shape || !board_) return;
    for (int i = 0; i < shape->rows; ++i) {
        for (int j = 0; j < shape->cols; ++j) {
            GameObject* cell = board_->getObject(row_ + i, col_ + j);
            if (!cell || cell->rescue_) return;
        }
    }
    eng::RefPtr<RescueSprite> anchor(RescueSprite::create(code, this));
    if (!anchor) return;
    rescue_ = anchor;
    placeOnLayer(anchor.get(), layers_.rescue);
    int index = 0;
    for (int i = 0; i < shape->rows; ++i) {
        for (int j = 0; j < shape->cols; ++j) {
            if (i || j)
                board_->getObject(row_ + i, col_ + j)->AddChildRescue(anchor.get(), index++);
        }
    }
    s_have_rescue_ = true;
    anchor->updateOpacity();
}

void GameObject::AddChildRescue(RescueSprite* anchor, int index) {
    if (rescue_ || !anchor) return;
    rescue_ = RescueSprite::createOther(anchor, index);
    placeOnLayer(rescue_.get(), layers_.rescue);
    anchor->addRescueChild(this, index);
}

void GameObject::doRescueAnimal() {
    if (rescue_) rescue_->doRescueAnimal();
}

void GameObject::forgetRescue() {
    if (rescue_) rescue_->removeFromParent();
    rescue_ = nullptr;
}

void GameObject::clearRescue() {
    if (!rescue_) return;
    const int goal = rescue_->shape().goal;
    forgetRescue();
    if (board_) board_->collectObject(pos_, goal);
}
