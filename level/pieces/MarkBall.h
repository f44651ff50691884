// The fur ball (kinds 20, 21, 22): hits wear it down a kind at a time; at a turn's end one
// ball jumps onto a fruit and eats it.
#pragma once

#include "level/pieces/MarkSprite.h"

class GameObject;
namespace eng {
class Armature;
}

class MarkBall : public MarkSprite {
public:
    static bool isBallKind(int kind) { return kind >= kMarkBallMin && kind <= kMarkBallMax; }
    static MarkBall* createCard(int kind);

    // Direct hits wear down every kind; a neighbour's match harms only the last (22).
    void eliminate() override { hit(true); }
    void shatter() override { hit(false); }
    // Jumps from its cell onto `target`'s fruit: the cell it leaves refills once the ball has
    // flown; the new ball on `target` eats the fruit and rests.
    void addBall(GameObject* target);

private:
    void hit(bool direct);
    bool busy() const { return getActionCount() != 0 || !animationFinish(); }
    // Wears down to `kind` while the change's effect plays.
    void changeTo(int kind);
    void destroy();
    // The ball that has just landed: hidden, it is born after a moment and eats the fruit
    // under it. It stays busy from the landing, so no hit reaches it before its birth.
    void birthBall();
    void playBirth();
    void ballEatFruit();
    void rest();

    eng::Armature* armature_ = nullptr;
};
