// The mouse (kind 29): walks home along its route, one dug cell after the other, eating what it
// steps on; a cell not dug in time sends it back underground and undoes the digging.
#pragma once

#include "level/CreatureRoute.h"
#include "level/pieces/MarkSprite.h"

namespace eng {
class Armature;
}

class MarkMouse : public MarkSprite {
public:
    static MarkMouse* createCard();

    // Nothing harms a mouse.
    void eliminate() override {}
    void shatter() override {}

    // Takes the route (index 0 its start) and points its arrow to the next cell.
    void setRoute(creature_route::Route route);
    const creature_route::Route& getRoute() const { return route_; }
    int getPos() const { return pos_; }
    int getLast() const { return int(route_.size()) - 1; }
    // Waits for a special's effect to settle before it walks on.
    bool isKeepGoing() const { return keepGoing_; }

    // The mice step: home from the route's end; on along the next cell when it is dug;
    // otherwise the digging of the whole route is undone.
    void digHole(bool afterStep);
    // The route hint: the start and the end, then the route's borders lit one after the other.
    void doTishi();
    std::string stateJson() const override;

private:
    GameObject* routeCell(int index) const;
    void recoverRouteMap();
    void stepTo(GameObject* next);
    void arrive(GameObject* from, bool special);
    // "zhuanchu", a rest of 0.5 s, then idle with the arrow towards the next cell.
    void surface();
    void waitForTheBoard();
    void pointArrow();
    void home();
    void leaveHome();

    eng::Armature* body_ = nullptr;
    eng::Armature* arrow_ = nullptr;
    eng::RefPtr<eng::Sprite> heading_;  // the direction picture while it walks
    creature_route::Route route_;
    int pos_ = 0;
    bool keepGoing_ = false;
};
