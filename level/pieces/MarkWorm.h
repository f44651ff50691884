// The worm (kind 24): it cannot be harmed, and poison leaves grow out of it.
#pragma once

#include "level/pieces/MarkSprite.h"

namespace eng {
class Armature;
}

class MarkWorm : public MarkSprite {
public:
    static MarkWorm* createCard();

    void eliminate() override {}
    void shatter() override {}
    // A leaf grows out of it: it opens its mouth, and the board waits for that.
    void openMouth();

private:
    eng::Armature* armature_ = nullptr;
    bool opening_ = false;
};
