// Codes of the board model: the piece codes of the level files and what hit a cell.
#pragma once

#include "level/PieceCodes.h"

// What hit a cell; the consequences of the hit depend on it.
enum EliminateKind : int {
    kEliminateChain = 0,   // reached by a fired special, a combination, the chain or the bonus
    kEliminateLine = 1,    // part of a line
    kEliminateHammer = 2,  // the hammer prop
    kEliminateMouse = 3,   // eaten by a mouse: the board does not refill after it
    kEliminateRescue = 4,  // a rescued animal waking up
};
