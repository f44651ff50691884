// The rescue animals as the level file gives them: their shapes, whether an animal has room
// from its top-left cell, and the faults of the "rescue" layer. The board and
// `orchard-level check` ask these same functions.
#pragma once

#include <vector>

#include "level/ChengyuInfo.h"

struct LevelFault;

namespace rescue {

struct Shape {
    int kind;
    const char* name;
    int cols, rows;
    float dx, dy;  // the picture's offset from the anchor cell's centre
    int goal;
    const char* picture;
    const char* wakeup;  // the wake-up armature
};

// The shape of kinds 10 to 13, or null.
const Shape* shapeOf(int kind);
// Every cell of the shape from [r][c] exists and carries the same code.
bool hasRoom(const ChengyuInfo& info, int r, int c);
struct Anchor {
    int row, col, kind;
};
// The top-left cells of the animals that have room, in reading order; with `faults`, the
// unknown codes and the animals without room. The cells an animal's box holds with its code
// are its own, whether it has room or not: they are never taken for another animal.
void scan(const ChengyuInfo& info, std::vector<Anchor>* anchors, std::vector<LevelFault>* faults);
void faults(const ChengyuInfo& info, std::vector<LevelFault>& out);

}  // namespace rescue
