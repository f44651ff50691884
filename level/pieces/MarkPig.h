// The pig (kind 23): a 2 x 2 creature beaten down hit by hit, that heals when left alone and
// is stunned by a flurry of hits.
#pragma once

#include "level/pieces/MarkBigCreature.h"

class MarkPig : public MarkBigCreature {
public:
    static MarkPig* createCard(int hp);

    // The turn: a stunned pig or one hit this turn does not heal; four hits stun one that
    // still has more than three points.
    void huiXue();
    bool isStunned() const { return stunned_; }

protected:
    MarkBigCreature* createOther() override;
    void hit() override;
    std::string ownStateJson() const override;

    void idle() override;

private:
    eng::Armature* healing_ = nullptr;
    bool stunned_ = false;
};
