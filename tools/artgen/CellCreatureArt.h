// The single-cell creatures' pictures, armatures and effects, one file each.
#pragma once

#include "tools/artgen/ArtWriter.h"

namespace art {

void drawFurBalls(ArtWriter& out);  // kinds 20 to 22, "maoqiu2", their effects, the goal icon
void drawWorms(ArtWriter& out);     // "chozi"
void drawJam(ArtWriter& out);       // the jar, its filling and the goal icon
void drawVines(ArtWriter& out);     // the root, the segments and "tengman"

}  // namespace art
