// The tile of a cell ("one" layer): blocks and the routes of mice and snakes.
#pragma once

#include "board/CellSprite.h"
#include "level/CreatureRoute.h"

class MapSprite : public CellSprite {
public:
    // Kinds with a picture: 2 to 6 and 10; null for any other kind.
    static MapSprite* create(int kind);
    static bool hasPicture(int kind);

    // Switches the picture to that of a kind (2, 3, 5, 6, 7, 8); any other kind shows none.
    void setState(int kind);
    // One hit on the tile, taken when the piece over it is eliminated: a block loses a layer,
    // a mouse route is dug where the mice may dig.
    virtual void Detonate();
    // The block-break effect at the tile.
    void PlayBackgroundXiaochu(int kind);
    // The block is gone: the cell forgets it and collects the block goal; the sprite leaves.
    void clear();

    // Mouse routes: only a tile on a mouse's route is dug. Its borders (sides 0 top, 1 bottom,
    // 2 left, 3 right) carry hidden hint copies that the route hint lights after `delay`; the
    // home pulses. A start whose cell is covered keeps the route of the mouse waiting to enter.
    void setMouseRoute() { mouseRoute_ = true; }
    bool isMouseRoute() const { return mouseRoute_; }
    void addRouteBorder(int side);
    void addHomeRing();
    void showRouteHint(float delay);
    void setWaitingMouse(creature_route::Route route) { waiting_ = std::move(route); }
    bool hasWaitingMouse() const { return !waiting_.empty(); }
    creature_route::Route takeWaitingMouse() { return std::move(waiting_); }

private:
    bool mouseRoute_ = false;
    creature_route::Route waiting_;
};
