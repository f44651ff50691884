// The board's overlays, filled in by the level screens.
#include "board/BoardOverlays.h"

BoardOverlays& BoardOverlays::get() {
    static BoardOverlays overlays;
    return overlays;
}
