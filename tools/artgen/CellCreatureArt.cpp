// The family of the single-cell creatures (fur balls, worms, jam, vines).
#include "tools/artgen/CellCreatureArt.h"
#include "tools/artgen/Families.h"

namespace art {

void drawCellCreatures(ArtWriter& out) {
    drawFurBalls(out);
    drawWorms(out);
    drawJam(out);
    drawVines(out);
}

}  // namespace art
