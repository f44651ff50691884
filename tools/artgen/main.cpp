// orchard-artgen OUT_DIR: draws every generated picture (and, with LAME, every sound) of the
// game into OUT_DIR.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>

#include "engine/base/Usage.h"
#include "tools/artgen/Families.h"

// Draws the game's pictures into one output folder by passing a single ArtWriter to each family of
// drawing functions in turn. The writer is the state they share: it holds the folder, the count of
// files written and whether anything failed. It is built only after the arguments pass, so a help
// request or a bad call never creates one. Nothing is checked between families; the outcome is
// read once at the end and becomes the exit status. Sounds are made only when
// ORCHARD_ARTGEN_SOUNDS is defined.
int main(int argc, char** argv) {
    const eng::Usage usage("orchard-artgen",
                           "usage: orchard-artgen OUT_DIR   draw the game's pictures (and sounds)"
                           " into OUT_DIR\n");
    if (eng::Usage::asksForHelp(argc, argv)) return usage.help();
    // A leading dash always means an option here, so a folder named -art has to be given as
    // ./-art.
    if (argc > 1 && argv[1][0] == '-') return usage.unknownOption(argv[1]);
    if (argc != 2) return usage.fail("one output folder is needed");
    art::ArtWriter out(argv[1]);
    // The board's pieces share one texture each family.
    out.atlas("img/zelka/fruits", art::drawFruitPictures);
    art::drawSpecialEffects(out);
    art::drawBurstEffects(out);
    art::drawBoardTiles(out);
    out.atlas("img/zelka/pieces", art::drawBoardPieces);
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
    art::drawCreatures(out);
    art::drawCellCreatures(out);
    art::drawSpecialPieces(out);
    art::drawPigsAndBears(out);
    art::drawSnake(out);
    art::drawMouse(out);
    art::drawDialogFrames(out);
    art::drawDialogEffects(out);
    art::drawStartScreen(out);
    art::drawLevelMap(out);
    art::drawMapDecorations(out);
    art::drawMapControls(out);
    art::drawSettingsDialogs(out);
    art::drawSignIn(out);
    art::drawGiftDialogs(out);
    art::drawTutorialAndHelp(out);
    art::drawStorePictures(out);
    art::drawSocialPictures(out);
    art::drawRankPanel(out);
#ifdef ORCHARD_ARTGEN_SOUNDS
    art::makeSounds(out);
#endif
    // Font caches are process-wide; freeing them keeps leak checkers quiet about the tool.
    cairo_debug_reset_static_data();
    // Comes after the cairo reset because cairo's cached fonts still refer to fontconfig objects
    // until then.
    FcFini();
    std::printf("artgen: %d files written to %s\n", out.written(), argv[1]);
    return out.failed() ? 1 : 0;
}
