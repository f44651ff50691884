// The apple tree (kind 15): every hit ripens it a stage; ripe, it turns fruits into apples.
#pragma once

#include "level/pieces/MarkSprite.h"

namespace eng {
class Armature;
}

class MarkAppleTree : public MarkSprite {
public:
    static constexpr int kRipe = 4;
    static MarkAppleTree* createCard();

    // Any hit, direct or from a neighbour, ripens it; a ripe tree takes no more.
    void eliminate() override { growup(); }
    void shatter() override { growup(); }
    int getStage() const { return stage_; }
    bool isFlowerFructify() const { return stage_ == kRipe; }
    // Its apples have flown: it starts again at stage 1.
    void birthApple();

private:
    void growup();
    // Plays the change into the current stage; the board waits for it.
    void playChange(int movement);

    eng::Armature* armature_ = nullptr;
    int stage_ = 1;
    bool changing_ = false;
};
