// Animation sheets: equal frames laid out in rows from the top, each drawn in its own cell.
#pragma once

#include <functional>

#include "tools/artgen/Canvas.h"

namespace art {

struct SheetLayout {
    int frameWidth, frameHeight, frames, perRow;
    int width() const { return frameWidth * perRow; }
    int height() const { return frameHeight * ((frames + perRow - 1) / perRow); }
};

// Draws one frame in its cell's own coordinates (0, 0 at the cell's top-left), clipped to the
// cell; `t` runs from 0 at the first frame to 1 at the last.
using FrameFn = std::function<void(cairo_t* cr, int index, double t)>;

void drawSheet(Canvas& canvas, const SheetLayout& layout, const FrameFn& frame);

}  // namespace art
