// The snake (kind 31): crawls a cell along its route each turn it was not hit, leaving its body
// on the cells behind it; when it reaches the route's end it bites and the attempt is lost.
#pragma once

#include "level/CreatureRoute.h"
#include "level/pieces/MarkSprite.h"

namespace eng {
class Armature;
namespace ui {
class LoadingBar;
}
}  // namespace eng

class MarkSnake : public MarkSprite {
public:
    static MarkSnake* createCard(int hp);

    // Every hit counts as a neighbour hit.
    void eliminate() override { hit(); }
    void shatter() override { hit(); }
    void setRoute(creature_route::Route route) { route_ = std::move(route); }
    const creature_route::Route& getRoute() const { return route_; }

    // The turn: a biting snake is pushed back after a continue; otherwise one not hit this turn
    // advances when the next cell holds a fruit without cover. A snake at its route's last
    // cell has nowhere to go and stays.
    void doSnakeOperate();
    // Five cells back along the route (not before the start), its body there taken away.
    void doSnakeKill();

    int getHp() const { return hp_; }
    int getPos() const { return pos_; }
    int getLast() const { return int(route_.size()) - 1; }
    bool isBiting() const { return bite_; }
    std::string stateJson() const override;

private:
    void hit();
    void advance();
    void arrive(GameObject* next);
    void die();
    // Takes the body piece off a route cell with the destroy effect.
    void clearBody(GameObject* cell);
    GameObject* routeCell(int index) const;
    void updateBar();

    eng::Armature* armature_ = nullptr;
    eng::ui::LoadingBar* bar_ = nullptr;
    creature_route::Route route_;
    int hp_ = 1, maxHp_ = 1, hits_ = 0, pos_ = 0;
    bool bite_ = false, playing_ = false;
};
