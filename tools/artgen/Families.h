// The families of pictures the generator draws; each writes its pictures under the asset root.
#pragma once

#include "tools/artgen/ArtWriter.h"

namespace art {

void drawFruitPictures(ArtWriter& out);    // fruits, their special states and selection
void drawSpecialEffects(ArtWriter& out);   // star, arrows, cursor, beams, bomb
void drawBurstEffects(ArtWriter& out);     // destroy bursts, colour change, hint, score stars
void drawBoardTiles(ArtWriter& out);       // the board's background tiles and cell backs
void drawBoardPieces(ArtWriter& out);      // walnut, walnut exit, line goal icon
void drawPraise(ArtWriter& out);           // "Great", "Excellent", "Amazing"
void drawHudPanels(ArtWriter& out);        // head-up display panels, score bar, goal banner
void drawHudWidgets(ArtWriter& out);       // goal slots, buttons, star marks, badges, titles
void drawPropIcons(ArtWriter& out);        // the seven props of the prop bar
void drawDigits(ArtWriter& out);           // number atlases of the atlas labels
void drawBackdrop(ArtWriter& out);         // the scene behind the board
void drawBusyAndGuide(ArtWriter& out);     // busy spinner, the tutorial finger, offline notice
void drawDialogFrames(ArtWriter& out);     // panels, buttons, stars, bubbles and titles of dialogs
void drawDialogEffects(ArtWriter& out);    // meteor, banner burst, lightning, confetti, mascot
void drawStartScreen(ArtWriter& out);      // start screen, login buttons and dialogs, snow
void drawLevelMap(ArtWriter& out);         // map pages, level buttons, clouds, lock, marker
void drawMapDecorations(ArtWriter& out);   // the map's animals and trees, the power flame
void drawMapControls(ArtWriter& out);      // the map's control bar, menu and star bar
void drawSettingsDialogs(ArtWriter& out);  // info, exit, update and rating dialogs
void drawSignIn(ArtWriter& out);           // the sign-in dialog and its reward flight
void drawGiftDialogs(ArtWriter& out);      // gift, code, reward, star and bag dialogs
void drawTutorialAndHelp(ArtWriter& out);  // tutorial steps, prop help rows and demos, pause
void drawStorePictures(ArtWriter& out);    // coins, power bottles, purchase notices, boosters
void drawRankPanel(ArtWriter& out);        // the ranking panel's boards, places, rows, signs
void drawSocialPictures(ArtWriter& out);   // friends, add-friend and mail dialogs, head stacks
void makeSounds(ArtWriter& out);           // sound effects and music loops (built with LAME)

void drawCovers(ArtWriter& out);             // blocks, crates, webs, mushroom caps, fences
void drawClouds(ArtWriter& out);             // clouds, armour clouds, the boss, their effects
void drawLeavesAndRainbows(ArtWriter& out);  // poison leaves, rainbow clouds and gems, peach
void drawCoverBreaks(ArtWriter& out);        // what breaking crates, webs, caps, blocks leave
void drawCreatures(ArtWriter& out);          // the creatures' base picture and armatures
void drawCellCreatures(ArtWriter& out);      // fur balls, worms, jam, vines
void drawSpecialPieces(ArtWriter& out);  // special pieces, conveyors, rescue animals
void drawPigsAndBears(ArtWriter& out);       // boars and bears, their bars and healing glow
void drawSnake(ArtWriter& out);              // the snake's armature, bar and route tiles
void drawMouse(ArtWriter& out);              // the mouse's armature, route tiles and marks

}  // namespace art
