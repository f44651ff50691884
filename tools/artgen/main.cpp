// orchard-artgen OUT_DIR: draws every generated picture (and, with LAME, every sound) of the
// game into OUT_DIR.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>

#include "tools/artgen/Families.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: orchard-artgen OUT_DIR\n");
        return 2;
    }
    art::ArtWriter out(argv[1]);
    art::drawFruitPictures(out);
    art::drawSpecialEffects(out);
    art::drawBurstEffects(out);
    art::drawBoardTiles(out);
    art::drawBoardPieces(out);
    art::drawPraise(out);
    art::drawHudPanels(out);
    art::drawHudWidgets(out);
    art::drawPropIcons(out);
    art::drawDigits(out);
    art::drawBackdrop(out);
    art::drawBusyAndGuide(out);
    art::drawCovers(out);
    art::drawClouds(out);
    art::drawLeavesAndRainbows(out);
    art::drawCoverBreaks(out);
#ifdef ORCHARD_ARTGEN_SOUNDS
    art::makeSounds(out);
#endif
    // Font caches are process-wide; freeing them keeps leak checkers quiet about the tool.
    cairo_debug_reset_static_data();
    FcFini();
    std::printf("artgen: %d files written to %s\n", out.written(), argv[1]);
    return out.failed() ? 1 : 0;
}
