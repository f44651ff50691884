// One headless attempt at a level for orchard-sim: the engine, the preference store and the
// game's own board, driven by a script on the virtual clock.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/sim/SimScript.h"

class SimBoard;

struct SimOptions {
    std::string level;  // a level number, or a level file
    int number = 100;   // the level number a level file is played as
    bool numberGiven = false;
    long seed = -1;  // -1: seeded from the clock, as the game is
    std::string assets, dataDir, script;
    std::string bot;  // a bot name: the bot plays `games` attempts instead of a script
    int games = 1;
};

class SimSession {
public:
    ~SimSession();
    // Builds the board of the level and plays its opening sequence; false with `error` when
    // the level cannot be played.
    bool start(const SimOptions& options, std::string& error);
    // Replaces the board by a new attempt at the same level, seeded with `seed`, and plays
    // its opening sequence.
    bool newBoard(long seed, std::string& error);
    SimBoard* board() const { return board_; }
    // Runs the commands in order, dumps going to `out`; false with `error` naming the line of
    // an `idle` after which the board did not settle within 60 s of game time.
    bool run(const std::vector<SimCommand>& commands, std::ostream& out, std::string& error);

private:
    bool prepareLevel(const SimOptions& options, int& number, std::string& error);
    void runCommand(const SimCommand& command, std::ostream& out);
    bool settled() const;

    SimBoard* board_ = nullptr;
    int levelNumber_ = 0;
    std::vector<std::string> tempDirs_;
    std::string lastRejection_;
};
