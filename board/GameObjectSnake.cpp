// Board cell: the snake's route, its turn and its goal.
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "level/ShoujiType.h"
#include "level/pieces/MapSprite.h"
#include "level/pieces/MarkSnake.h"

// Gives a snake its route and passes on its turn and its goal. The route is computed from this
// cell, using the tile types and the cells that already hold a snake.
void GameObject::AddMarkSnakeRoute(MarkSnake* snake) {
    if (!snake || !board_) return;
    const GameLayer& board = *board_;
    auto tile = [&board](int r, int c) {
        const GameObject* cell = board.getObject(r, c);
        return cell ? cell->getMapType() : 0;
    };
    // A position without a cell counts as holding no snake, just as its tile type reads as 0.
    auto holdsSnake = [&board](int r, int c) {
        const GameObject* cell = board.getObject(r, c);
        return cell && cell->getMarkType() == kMarkSnake;
    };
    snake->setRoute(creature_route::snakeRoute({row_, col_}, tile, holdsSnake));
}

void GameObject::doSnakeOperate() {
    if (auto* snake = dynamic_cast<MarkSnake*>(mark3_.get())) snake->doSnakeOperate();
}

void GameObject::clearMarkSnake() {
    if (board_) board_->collectObject(pos_, ShoujiType::kSnake);
}
