// The mushroom piece: a coloured piece that stays in place, counts down one a turn and bursts
// at 0, spreading spores that grow mushroom caps.
#pragma once

#include "level/pieces/SpecialPiece.h"

namespace eng {
class Armature;
class LabelAtlas;
}  // namespace eng

class FruitMogu : public SpecialPiece {
public:
    static constexpr int kGlowFrom = 3;  // the glow comes at a countdown of 3 or less

    static FruitMogu* create(int colour, int kind);

    bool canMove() override { return false; }
    bool canSwap() override { return false; }
    bool canXiaochu() override { return true; }

    int getBaoZhaBushu() const { return countdown_; }
    void setBaoZhaBushu(int turns);
    // One turn: the countdown falls by one, the glow comes near the end, and at 0 the mushroom
    // shakes and bursts; its owner spreads the spores when the burst has played.
    void doYinbaoMogu();
    bool hasGlow() const { return glow_ != nullptr; }
    bool labelShown() const;

private:
    void updateBaoZhaBushu();
    void playLook();
    void playGuang();
    void playZhayan();
    void playBoom();
    void callBackShatter();

    int countdown_ = 0;
    bool bursting_ = false;
    eng::LabelAtlas* label_ = nullptr;
    eng::Armature* idle_ = nullptr;
    eng::Armature* glow_ = nullptr;
};
