// The monster piece: a coloured piece that falls, swaps and matches like a fruit, and climbs a
// row every turn; one that reaches the top row escapes and ends the attempt.
#pragma once

#include "level/pieces/SpecialPiece.h"

namespace eng {
class Armature;
}

class FruitMonster : public SpecialPiece {
public:
    static constexpr float kJumpTime = 0.15f;

    static FruitMonster* create(int colour, int kind);
    // The armature of a colour: "cai_xiong_cheng", "_lu", "_huang", "_lan", "_zi".
    static const char* armatureName(int colour);

    bool canMove() override { return true; }
    bool canSwap() override { return true; }
    bool canXiaochu() override { return true; }

    bool getEscaped() const { return escaped_; }
    void setEscaped(bool on) { escaped_ = on; }
    // The jump from `from` to `to`, with the "tiao" movement after 0.05 s.
    void playMonsterJump(const eng::Vec2& from, const eng::Vec2& to);

private:
    void playTiao();
    void playPingshi();

    eng::Armature* armature_ = nullptr;
    bool escaped_ = false;
};
