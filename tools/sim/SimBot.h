// The play-testing bots of orchard-sim: each picks one of the swaps the board would accept.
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

private:
    Kind kind_;
    std::minstd_rand rng_;
};
