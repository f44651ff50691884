// The rules of the difficulty curve over measured levels: each level's role, whether it keeps
// to the curve, and the broken rules in words.
#pragma once

#include <map>
#include <string>
#include <vector>

struct CurveLevel {
    int level = 0;
    int games = 0, wins = 0;
    int games20 = 0, wins20 = 0;  // the first 20 attempts (fewer when fewer were played)
    double msPerAttempt = 0;
    std::vector<std::string> introduces;
    std::string error;  // set when the level could not be played
    std::string role;   // "start", "intro", "peak", "after peak" or ""
    bool ok = true;
};

// Each element's first two levels in level order, over every level file there is.
using FirstUses = std::map<std::string, std::vector<int>>;

class Curve {
public:
    // Wins as a share of 100 attempts, so that shorter runs read on the same scale.
    static double rate(int wins, int games) { return games > 0 ? 100.0 * wins / games : 0; }
    // Sets role and ok of every level (in level order) and returns each broken rule, one line
    // each. Block rules hold only for blocks of ten wholly measured.
    static std::vector<std::string> judge(std::vector<CurveLevel>& levels, const FirstUses& uses);
};
