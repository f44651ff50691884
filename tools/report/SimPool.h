// Plays levels with orchard-sim, one child process per level and each on a fresh data folder,
// on a number of threads.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct LevelPlay {
    int level = 0;
    int games = 0;            // attempts played
    int wins = 0;             // of all attempts
    int wins20 = 0;           // among the first 20 attempts
    double msPerAttempt = 0;  // the sim's own wall time per attempt
    std::string error;        // why the level could not be played; its wins are then 0
};

class SimPool {
public:
    // `sim` is the orchard-sim binary; every level plays `games` greedy attempts from seed 1.
    SimPool(std::string sim, int games, int jobs)
        : sim_(std::move(sim)), games_(games), jobs_(jobs) {}
    // Plays `levels`; `finished` is called (on one thread at a time) as each level ends.
    std::vector<LevelPlay> run(const std::vector<int>& levels,
                               const std::function<void(const LevelPlay&)>& finished) const;
    // One level, in the calling thread.
    LevelPlay play(int level) const;

private:
    std::string sim_;
    int games_, jobs_;
};

// Wins, wins among the first 20 and attempts of orchard-sim's bot output.
void countAttempts(const std::string& output, LevelPlay& play);
