// The bots' part on a tutorial level: while the overlay holds the board they wait for its
// fade and for the board, make the guided swap and press an active OK button.
#pragma once

class GameLayer;

// True while a tutorial holds the board this frame (the bot acted or waits); false lets the
// bot play as on any other level.
bool playGuide(GameLayer& board);
