// Connects the level dialogs and the board both ways: the dialogs the board opens are these
// screens, and what the dialogs ask of the board reaches the running one. Installed once at
// start-up (the game, the tools and the tests that play whole levels).
#pragma once

namespace LevelFlow {

void install();
// Takes both links apart again.
void uninstall();

}  // namespace LevelFlow
