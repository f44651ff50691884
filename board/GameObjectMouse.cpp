// Board cell: the mouse's route, the mice step, the route hint and the mouse goal.
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "level/ShoujiType.h"
#include "level/pieces/MapSprite.h"
#include "level/pieces/MarkMouse.h"

namespace {
// Lays out a mouse's route and puts the mouse on the board. AddMarkMouseRoute derives the route
// from the tile types, decorates its tiles and hands it to the mouse. AddMarkMouseAgain places a
// new mouse on a known route, or leaves the route with the tile while the cell is occupied or
// busy.
const int kDr[] = {-1, 1, 0, 0}, kDc[] = {0, 0, -1, 1};  // the sides: top, bottom, left, right

bool onRoute(const creature_route::Route& route, int r, int c) {
    for (const creature_route::Cell& cell : route) {
        if (cell.row == r && cell.col == c) return true;
    }
    return false;
}
}  // namespace

void GameObject::AddMarkMouseRoute(MarkMouse* mouse) {
    if (!mouse || !board_) return;
    const GameLayer& board = *board_;
    creature_route::Route route = creature_route::mouseRoute({row_, col_}, [&board](int r, int c) {
        const GameObject* cell = board.getObject(r, c);
        return cell ? cell->getMapType() : 0;
    });
    for (size_t i = 0; i < route.size(); ++i) {
        GameObject* cell = board_->getObject(route[i].row, route[i].col);
        MapSprite* tile = cell ? cell->getMap() : nullptr;
        if (!tile) continue;
        tile->setMouseRoute();
        // A route of a single cell gets no home ring.
        if (i + 1 == route.size() && i > 0) tile->addHomeRing();
        if (i == 0 || i + 1 == route.size()) continue;
        // Only inner tiles get borders, on the sides that do not touch the route: a tile in a
        // straight horizontal run gets sides 0 and 1, top and bottom.
        for (int side = 0; side < 4; ++side) {
            if (!onRoute(route, route[i].row + kDr[side], route[i].col + kDc[side]))
                tile->addRouteBorder(side);
        }
    }
    // The loop above still reads the route, so it is moved away last.
    mouse->setRoute(std::move(route));
}

void GameObject::AddMarkMouseAgain(const creature_route::Route& route) {
    // A piece may still be falling into the start: the mouse waits for it to land too.
    if (mark3_ || !actionFinish()) {
        if (map_) map_->setWaitingMouse(route);
        return;
    }
    // The kEliminateMouse kind keeps the burst from asking for a refill, which would compete with
    // the mouse for this cell.
    if (board_ && piece_) board_->eliminateObject(row_, col_, kEffectNone, kEliminateMouse);
    if (piece_) piece_->removeFromParent();
    piece_ = nullptr;
    AddMark3(kMarkMouse);
    if (auto* mouse = dynamic_cast<MarkMouse*>(mark3_.get())) mouse->setRoute(route);
}

void GameObject::markMouseDighole() {
    auto* mouse = dynamic_cast<MarkMouse*>(mark3_.get());
    // Digging starts only when the mouse is not already going on and both its actions and its
    // animation have ended.
    if (mouse && !mouse->isKeepGoing() && mouse->actionFinish() && mouse->animationFinish())
        mouse->digHole(false);
}

void GameObject::doMouseRouteTishi() {
    if (auto* mouse = dynamic_cast<MarkMouse*>(mark3_.get())) mouse->doTishi();
}

void GameObject::clearMarkMouse() {
    if (board_) board_->collectObject(pos_, ShoujiType::kMouse);
}
