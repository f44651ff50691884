// Conveyor piece: its look from its code, or for a corner from the conveyors beside it.
#include "level/pieces/TransSprite.h"

#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "level/LevelCodes.h"
#include "level/TransRules.h"

namespace {
int directionAt(const GameObject* cell, int dr, int dc) {
    const GameLayer* board = cell->getBoard();
    const GameObject* n =
        board ? board->getObject(cell->getRow() + dr, cell->getCol() + dc) : nullptr;
    // A place off the board counts as having no conveyor, so corners at the edge need no special
    // case.
    return n ? n->getTransNextType() : trans::kNone;
}
}  // namespace

TransSprite* TransSprite::create(int code, GameObject* cell) {
    trans::Look look = trans::lookOf(code);
    if (code == kTransAutoCorner && cell) {
        // The neighbours are passed as above, below, left and right. They are read only here, at
        // creation, so the conveyors beside a corner must be in place before it is made.
        look = trans::cornerLook(directionAt(cell, -1, 0), directionAt(cell, 1, 0),
                                 directionAt(cell, 0, -1), directionAt(cell, 0, 1));
    }
    auto* t = make<TransSprite>(code, look.picture ? look.picture : "");
    if (t) t->direction_ = look.direction;
    return t;
}
