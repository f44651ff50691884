// The bear (kind 30): a 2 x 2 creature that throws boxes onto the board, every turn once
// angry.
#pragma once

#include "level/pieces/MarkBigCreature.h"

class MarkBear : public MarkBigCreature {
public:
    static MarkBear* createCard(int hp);

    // The turn: anger at a third of its points or less, then the throws it owes.
    void throwBoxAttack();
    int getCalmTurns() const { return calm_; }
    bool isAngry() const { return angry_; }

protected:
    MarkBigCreature* createOther() override;
    void hit() override;
    std::string ownStateJson() const override;

    void idle() override;

private:
    bool weak() const { return hp_ <= maxHp_ / 3; }
    // A box of `level` flies to a cell of the board (when one qualifies).
    void throwBox(int level);

    int calm_ = 0;  // turns in a row without a hit
    bool angry_ = false;
};
