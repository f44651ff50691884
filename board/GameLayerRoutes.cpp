// Board controller: the travelling creatures' routes and turns.
#include <vector>

#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "level/pieces/MarkSnake.h"

void GameLayer::placeCreatureRoutes() {
    for (auto& row : cells) {
        for (GameObject* cell : row) {
            if (auto* snake = cell ? dynamic_cast<MarkSnake*>(cell->getMark3()) : nullptr)
                cell->AddMarkSnakeRoute(snake);
        }
    }
}

// The snakes are listed first: one crawling right or down would be met again in its new cell.
// After a continue (the bite flag still set) only the snake that bit acts: it is pushed back.
void GameLayer::objectSnakeOperate() {
    const bool continued = getSnakeBited();
    std::vector<GameObject*> snakes;
    for (auto& row : cells) {
        for (GameObject* cell : row) {
            auto* snake = cell ? dynamic_cast<MarkSnake*>(cell->getMark3()) : nullptr;
            if (snake && (!continued || snake->isBiting())) snakes.push_back(cell);
        }
    }
    for (GameObject* cell : snakes) cell->doSnakeOperate();
}
