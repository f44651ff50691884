// Board controller: the travelling creatures' routes and steps.
#include <vector>

#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "level/pieces/MapSprite.h"
#include "level/pieces/MarkMouse.h"
#include "level/pieces/MarkSnake.h"

void GameLayer::placeCreatureRoutes() {
    for (auto& row : cells) {
        for (GameObject* cell : row) {
            MarkSprite* cover = cell ? cell->getMark3() : nullptr;
            if (auto* snake = dynamic_cast<MarkSnake*>(cover)) cell->AddMarkSnakeRoute(snake);
            auto* mouse = dynamic_cast<MarkMouse*>(cover);
            if (mouse && cell->getMapType() == kMapMouseStart) cell->AddMarkMouseRoute(mouse);
        }
    }
}

int GameLayer::getNeedMouseNum() const {
    int mice = 0;
    for (auto& row : cells) {
        for (GameObject* cell : row) {
            if (!cell) continue;
            mice += cell->getMarkType() == kMarkMouse;
            mice += cell->getMap() && cell->getMap()->hasWaitingMouse();
        }
    }
    return mice;
}

// Mice walk at every idle frame; a mouse waiting for its covered start enters once it is free.
void GameLayer::objectMarkMouseOperate() {
    std::vector<GameObject*> mice;
    for (auto& row : cells) {
        for (GameObject* cell : row) {
            if (!cell) continue;
            MapSprite* tile = cell->getMap();
            if (tile && tile->hasWaitingMouse() && !cell->haveMark())
                cell->AddMarkMouseAgain(tile->takeWaitingMouse());
            if (cell->getMarkType() == kMarkMouse) mice.push_back(cell);
        }
    }
    for (GameObject* cell : mice) cell->markMouseDighole();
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
