// The frame of the 2 x 2 creatures (pigs and bears): the anchor with its hit points, bar and
// label, and the three parts that stand in the other cells and pass every hit to the anchor.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "level/pieces/MarkSprite.h"

namespace eng {
class Armature;
namespace ui {
class LabelAtlas;
class LoadingBar;
}  // namespace ui
}  // namespace eng

class MarkBigCreature : public MarkSprite {
public:
    static constexpr int kParts = 3;
    // Where part i stands from the anchor: below, below-right, right.
    static constexpr int kPartRow[kParts] = {1, 1, 0};
    static constexpr int kPartCol[kParts] = {0, 1, 1};

    // A hit on any of the four cells is a hit on the anchor.
    void eliminate() override { getAnchor()->hit(); }
    void shatter() override { getAnchor()->hit(); }

    bool isChild() const { return parent_ != nullptr; }
    MarkBigCreature* getAnchor() { return parent_ ? parent_ : this; }
    const MarkBigCreature* getAnchor() const { return parent_ ? parent_ : this; }
    // The part of index i (0 to 2); the anchor makes it when first asked.
    MarkBigCreature* getPart(int i);
    int getHp() const { return hp_; }
    int getMaxHp() const { return maxHp_; }
    int getHits() const { return hits_; }
    // A part names its anchor's cell; the anchor its points and the rest of its own state.
    std::string stateJson() const override;

protected:
    // After "die", a defeated creature leaves its four cells and collects its goal at the
    // anchor cell; the board refills.
    using GoalHook = void (GameObject::*)();
    struct Defeat {
        float delay;  // from "die" to leaving the board
        GoalHook goal;
    };
    // A new anchor of `Creature`, resting, with its armature and its bar on `barBack`; `hp`
    // below 1 counts as 1. Null when the piece cannot be made.
    template <class Creature>
    static Creature* createAnchor(int kind, int hp, const std::string& armature,
                                  const std::string& barBack, Defeat defeat) {
        auto* anchor = make<Creature>(kind, kPicture);
        if (anchor) anchor->initAnchor(hp, armature, barBack, defeat);
        return anchor;
    }
    // A part of the same kind; it has no picture of its own.
    virtual MarkBigCreature* createOther() = 0;
    // A hit on the anchor.
    virtual void hit() = 0;
    // The anchor's members after "hp", "max" and "hits".
    virtual std::string ownStateJson() const = 0;

    // Takes one hit point and counts the hit; false when the hit is ignored (an action runs
    // or the creature has none left). The last point raises the action count until removal.
    bool takeHit();
    // Plays a movement the board waits for, then rests, or dies without points left. A movement
    // started while another plays replaces it: the count stays raised once.
    void playThenRest(const std::string& movement);
    // The resting loop for the points left.
    virtual void idle() = 0;
    void loop(const std::string& movement);
    void updateBar();
    void setBarPicture(const std::string& bar);

    eng::Armature* armature_ = nullptr;
    int hp_ = 1, maxHp_ = 1, hits_ = 0;

private:
    static constexpr const char* kPicture = "img/mark/s_p.png";

    void initAnchor(int hp, const std::string& armature, const std::string& barBack, Defeat defeat);
    void die();
    void leaveCells();

    MarkBigCreature* parent_ = nullptr;
    eng::RefPtr<MarkBigCreature> parts_[kParts];
    eng::ui::LoadingBar* bar_ = nullptr;
    eng::ui::LabelAtlas* label_ = nullptr;
    bool playing_ = false;
    Defeat defeat_ = {};
};
