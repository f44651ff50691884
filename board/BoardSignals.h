// Board-changed signals: while one is raised the board is rearranging itself and refuses touches.
#pragma once

extern bool g_cloud_change_;            // a cloud was set, or a cloud or vine cover removed
extern bool g_vine_change_;             // a vine cover was removed
extern bool g_discolour_fruit_change_;  // a discolour fruit changed its colour
extern bool g_apple_birth_change_;      // an apple tree turned a fruit into an apple

// True while any of the four signals is raised.
bool boardSignalRaised();
// Lowers the four signals; the board does it once every cell has stopped moving.
void clearBoardSignals();
