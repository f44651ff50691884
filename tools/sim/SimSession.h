// One headless attempt at a level for orchard-sim: the engine, the preference store and the
// game's own board, driven by a script on the virtual clock.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tools/sim/SimScript.h"

#include "engine/base/Ref.h"
#include "tools/sim/SimBoard.h"

#include "platform/desktop/DesktopJavaSide.h"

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
    SimBoard* board() const { return board_.get(); }
    // Runs the commands in order, dumps going to `out`; false with `error` naming the line of an
    // `idle` after which the board did not settle within 60 s of game time, an `end` that saw
    // no result within 120 s, or a `press` that found no widget.
    bool run(const std::vector<SimCommand>& commands, std::ostream& out, std::string& error);

private:
    bool prepareLevel(const SimOptions& options, int& number, std::string& error);
    bool runCommand(const SimCommand& command, std::ostream& out, std::string& why);
    bool press(const std::string& name, std::string& why);
    // A player's use of a prop: its button (its twin while armed), then the cells it takes.
    void useProp(const SimCommand& command);
    bool settled() const;

    // Kept while the script runs, also once the board has left for the map.
    eng::RefPtr<SimBoard> board_;
    int levelNumber_ = 0;
    std::unique_ptr<DesktopJavaSide> javaSide_;
    std::ostream* out_ = nullptr;
    std::vector<std::string> tempDirs_;
    std::string lastRejection_;
};
