// Seedable game randomness.
#include "app/base/GameRandom.h"

#include <cstdlib>

// Seeds and draws the game's random numbers, remembering the last seed for getSeed.
long GameRandom::seed_ = 0;

void GameRandom::seed(long s) {
    seed_ = s;
    srand48(s);
}

long GameRandom::next(long range) {
    // The check also prevents a modulo by zero.
    return range > 0 ? lrand48() % range : 0;
}
