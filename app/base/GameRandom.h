// The one source of the game's randomness: lrand48 seeded with srand48, so that an attempt
// replays exactly from its seed and inputs. Nothing else in the game calls lrand48.
#pragma once

class GameRandom {
public:
    static void seed(long s);
    static long getSeed() { return seed_; }
    // A number in 0 .. range - 1, drawn as lrand48() modulo the range; 0 for an empty range.
    static long next(long range);

private:
    static long seed_;
};
