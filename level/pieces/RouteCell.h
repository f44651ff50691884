// The board cell at a place of a creature's route, found through the cell the creature is in.
#pragma once

#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "level/CreatureRoute.h"

// Null when the creature is in no cell or the index lies outside the route.
inline GameObject* routeCellOf(const CellSprite& creature, const creature_route::Route& route,
                               int index) {
    GameObject* cell = creature.getOwner();
    GameLayer* board = cell ? cell->getBoard() : nullptr;
    if (!board || index < 0 || index >= int(route.size())) return nullptr;
    return board->getObject(route[index].row, route[index].col);
}
