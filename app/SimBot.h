// The play-testing bots of orchard-sim and of the game's script mode: each picks one of the
// swaps the board would accept and makes it with a swipe.
#pragma once

#include <random>
#include <string>

class GameLayer;

struct BotMove {
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
};

class SimBot {
public:
    // greedy: the swap whose own lines remove the most fruits, swaps of specials first;
    // random: any possible swap. Ties and choices are drawn from the bot's seeded generator,
    // so that the game's own randomness is left as the game draws it.
    enum Kind { kGreedy, kRandom };
    static bool kindOf(const std::string& name, Kind& kind);

    SimBot(Kind kind, long seed) : kind_(kind), rng_(static_cast<unsigned>(seed) + 1) {}
    // False when the board has no possible swap.
    bool choose(const GameLayer& board, BotMove& move);
    // The board takes a swap: it rests after its last turn, and moves or time are left.
    static bool wantsMove(const GameLayer& board);
    // One frame's play: under a tutorial its guided swap or its OK; otherwise, when the board
    // wants a move, the chosen swap as a swipe from the first cell's centre towards the
    // second's. True when the board took a move.
    bool play(GameLayer& board);

private:
    Kind kind_;
    std::minstd_rand rng_;
};
