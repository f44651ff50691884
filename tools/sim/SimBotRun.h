// Bot play of orchard-sim: attempts at one level with consecutive seeds, one JSON line for each
// and a summary line.
#pragma once

#include <ostream>
#include <string>

#include "app/SimBot.h"

class SimSession;

struct BotRunTotals {
    int games = 0, wins = 0, undecided = 0;
};

// Plays `games` attempts with seeds `firstSeed` onwards, each on a new board of the session's
// level. False with `error` when a board cannot be made.
bool runBotGames(SimSession& session, SimBot::Kind kind, long firstSeed, int games,
                 std::ostream& out, BotRunTotals& totals, std::string& error);
