// Fills in the board's overlays (pause, prop help, tutorial) with the level screens' dialogs.
#pragma once

namespace LevelOverlays {
void install();
void uninstall();
}  // namespace LevelOverlays
