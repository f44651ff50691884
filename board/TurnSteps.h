// The steps that close a turn, as the turn's end asks for them; the board carries them out.
#pragma once

class TurnSteps {
public:
    // The level check.
    virtual void StepFinish() = 0;
    // Mice and jam act at every idle frame; conveyors once a move.
    virtual void objectMarkMouseOperate() = 0;
    virtual void objectMarkJamOperate() = 0;
    virtual void objectTransOperate() = 0;
    // The obstacle steps of a turn's end, in their fixed order.
    virtual void doObjectMove() = 0;

protected:
    ~TurnSteps() = default;
};
