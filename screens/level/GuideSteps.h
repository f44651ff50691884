// The tutorial's content: which levels have one, the steps of each level and the colours its
// refill drops, as tables the tutorial overlay reads.
#pragma once

#include <vector>

namespace guide {

struct Cell {
    int row = -1, col = -1;
    bool operator==(const Cell& o) const { return row == o.row && col == o.col; }
    bool valid() const { return row >= 0 && col >= 0; }
};

enum class Ok { kNone, kHidden, kInactive, kActive };

struct Step {
    int level, number;
    const char* picture;
    const char* okButton;  // null when the step has none
    Ok ok;
    std::vector<Cell> holes;
    // A fixed rectangle in design points, x0 y0 x1 y1 (x1 > x0 when there is one).
    float rect[4];
    Cell a, b;        // the guided swap; a.row -1 without one
    bool walnutHole;  // the first walnut of row 0 is the hole
};

// The levels that open with a tutorial (the entry dialog locks their pre-level props).
bool haveGuide(int level);
// The step of a level, or null.
const Step* stepOf(int level, int number);
int stepCount(int level);
// After its last step the tutorial ends by itself (the first levels wait for OK or skip).
bool endsAfterLastStep(int level);
// The colour of the index-th fruit dropped on the level, or -1.
int presetColor(int level, int index);
// Every OK button of the tutorial's layout.
const std::vector<const char*>& okButtons();

}  // namespace guide
