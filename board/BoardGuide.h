// What the board asks of the tutorial overlay standing on it. The overlay belongs to the level
// screens, higher up, so the board knows it only through this.
#pragma once

class BoardGuide {
public:
    // The board has settled after a move: the next step, or the end of the tutorial.
    virtual void setLevel(int level) = 0;
    // The level is decided: the tutorial ends.
    virtual void levelDecided() = 0;
    // The preset colour of the index-th fruit the refill drops on this level, or -1.
    virtual int presetColor(int level, int index) const = 0;

protected:
    ~BoardGuide() = default;
};
