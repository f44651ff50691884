// Animation sheets: equal frames laid out in rows from the top.
#include "tools/artgen/Sheet.h"

namespace art {

void drawSheet(Canvas& canvas, const SheetLayout& layout, const FrameFn& frame) {
    cairo_t* cr = canvas.cr();
    for (int i = 0; i < layout.frames; ++i) {
        Saved keep(cr);
        double x = double(i % layout.perRow * layout.frameWidth);
        double y = double(i / layout.perRow * layout.frameHeight);
        cairo_rectangle(cr, x, y, layout.frameWidth, layout.frameHeight);
        cairo_clip(cr);
        cairo_translate(cr, x, y);
        frame(cr, i, layout.frames > 1 ? double(i) / (layout.frames - 1) : 0);
    }
}

}  // namespace art
