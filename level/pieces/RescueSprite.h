// An animal to rescue ("rescue" layer), lying under the blocks of its cells: the anchor (its
// top-left cell) carries the picture, every other cell a part without picture that points to
// the anchor. It shows how much ice is left over it, and wakes when the last block breaks.
#pragma once

#include "board/CellSprite.h"
#include "engine/base/Ref.h"
#include "level/RescueRules.h"

namespace eng {
class Sprite;
}

class RescueSprite : public CellSprite {
public:
    static constexpr int kMaxParts = 8;
    static constexpr int kWakeupTag = 100;
    static constexpr float kWakeupTime = 3;
    // Opacities: a cell free of blocks, every cell blocked but one at most once, all twice.
    static constexpr int kOpacityOpen = 255, kOpacityThin = 180, kOpacityDeep = 80;

    // The anchor at `cell`; its parts are added with `addRescueChild`.
    static RescueSprite* create(int kind, GameObject* cell);
    // Part `index` (reading order after the anchor) of `anchor`.
    static RescueSprite* createOther(RescueSprite* anchor, int index);
    void addRescueChild(GameObject* partCell, int index);

    bool isPart() const { return parent_ != nullptr; }
    RescueSprite* getAnchor() { return parent_ ? parent_.get() : this; }
    const rescue::Shape& shape() const { return *shape_; }
    int partCount() const { return partCount_; }
    GameObject* partCell(int i) const { return partCells_[i]; }
    int getRescueOpacity() const { return opacity_; }
    bool isAwake() const { return awake_; }

    // Some cell has a block left; some cell has none.
    bool haveBlockSoil() const;
    bool haveNotBlock() const;
    void updateOpacity();
    // After a block hit on one of its cells (a part asks its anchor): the opacity follows the
    // ice; with no block left the animal wakes.
    void doRescueAnimal();

private:
    template <class Fn>
    bool anyCell(Fn fn) const;
    void PlayRescueWakeup();
    void callBackPlayRescueWakeup(eng::Node* wakeup);

    const rescue::Shape* shape_ = nullptr;
    eng::RefPtr<RescueSprite> parent_;
    int index_ = 0;
    GameObject* partCells_[kMaxParts] = {};
    int partCount_ = 0;
    eng::Sprite* picture_ = nullptr;
    int opacity_ = kOpacityOpen;
    bool awake_ = false;
};
