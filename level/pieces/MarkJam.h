// The jam jar (kind 25): fruits eliminated beside it fly in, and at an idle frame it absorbs
// them one by one; emptied of its strength ("jam_hp"), it leaves the board for goal 15.
#pragma once

#include <string>

#include "level/pieces/MarkSprite.h"

class GameObject;
namespace eng {
class LabelAtlas;
}

class MarkJam : public MarkSprite {
public:
    static MarkJam* createCard(int hp);

    // Hits do not harm a jar.
    void eliminate() override {}
    void shatter() override {}
    // Absorbs what it has received, when it is not busy; the board waits while it does.
    void jamShatter() override;
    // One more fruit is on its way in.
    void addJamShatterCount() override { ++pending_; }
    // It has room for another fruit: strength left beyond those on their way.
    bool takesFruit() const { return hp_ >= 1 && pending_ < hp_; }
    bool hasPending() const { return pending_ > 0; }
    int getHp() const { return hp_; }
    int getTotalHp() const { return total_; }
    int getPending() const { return pending_; }
    // A fruit flies in: the jar counts as busy until it has arrived.
    void fruitFlying() { addAnimationCount(); }
    void fruitArrived() { minusAnimationCount(); }
    std::string stateJson() const override;

private:
    bool busy() const { return getActionCount() != 0 || !animationFinish(); }
    void absorb();
    void absorbed();
    void burst();
    void emptied();
    void showHp();
    // The board's jam-busy flag: set while any jar still has fruits to absorb.
    static void updateBoardFlag(GameObject* cell, bool on);

    int total_ = 1, hp_ = 1, pending_ = 0;
    eng::Sprite* bar_ = nullptr;
    eng::Rect barRect_;
    eng::LabelAtlas* label_ = nullptr;
};
