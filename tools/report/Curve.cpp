// The curve's rules: a floor for every level, easy first levels and introductions, one peak in
// every block of ten and a breather after it.
#include "tools/report/Curve.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// All in wins of 100, the scale of Curve::rate.
constexpr double kFloor = 25, kStartFloor = 85, kIntroFloor = 90, kAfterPeakFloor = 70;
// The message in judgePeak spells these two out as "35-55", and the plot draws its band and floor
// from its own literals: change them together.
constexpr double kPeakLow = 35, kPeakHigh = 55;
// The blocks run 21-30, 31-40 and so on to 291-300. Levels 11 to 20 belong to no block and get no
// peak of their own.
constexpr int kStartLevels = 10, kFirstBlock = 21, kLastBlock = 291, kBlock = 10;

// Holds the caller's vector by reference, so roles and ok flags land directly in the caller's
// levels.
struct Judge {
    std::vector<CurveLevel>& levels;
    std::vector<std::string> broken;

    CurveLevel* find(int level) {
        for (CurveLevel& l : levels) {
            if (l.level == level) return &l;
        }
        return nullptr;
    }

    // `format` must take three ints and a double in this order: level, wins, games, need.
    void fail(CurveLevel& l, const char* format, double need) {
        char line[256];
        std::snprintf(line, sizeof line, format, l.level, l.wins, l.games, need);
        broken.push_back(line);
        l.ok = false;
    }

    // `why` becomes part of a printf format, so it must hold no percent sign. With 20 wins of 100
    // and a need of 25, level 7 gives "level 7: 20/100 won, every level needs 25 of 100".
    void atLeast(CurveLevel& l, double need, const char* why) {
        if (Curve::rate(l.wins, l.games) >= need) return;
        std::string format = std::string("level %d: %d/%d won, ") + why + " needs %.0f of 100";
        fail(l, format.c_str(), need);
    }

    void everyLevel() {
        for (CurveLevel& l : levels) {
            // An unplayed level reports its error alone; without the skip, zero games would rate
            // as 0 and break the floors as well.
            if (!l.error.empty()) {
                broken.push_back("level " + std::to_string(l.level) + ": " + l.error);
                l.ok = false;
                continue;
            }
            atLeast(l, kFloor, "every level");
            // Judged as a share, so fewer attempts scale: 2 of 8 is 25 and passes, 2 of 9 is about
            // 22 and fails.
            if (Curve::rate(l.wins20, l.games20) < kFloor) {
                char line[160];
                std::snprintf(line, sizeof line,
                              "level %d: %d/%d of the first attempts won, every level needs 5 of "
                              "20",
                              l.level, l.wins20, l.games20);
                broken.push_back(line);
                l.ok = false;
            }
            if (l.level <= kStartLevels) {
                l.role = "start";
                atLeast(l, kStartFloor, "a first level");
            }
        }
    }

    void introductions(const FirstUses& uses) {
        for (auto& [element, first] : uses) {
            for (int level : first) {
                CurveLevel* l = find(level);
                // `uses` covers the level files, not the measured levels, so a first use may be
                // absent here.
                if (!l || !l->error.empty()) continue;
                std::string why = "one of the first two levels of " + element;
                atLeast(*l, kIntroFloor, why.c_str());
            }
        }
        // Only the introducing level gets the role; an element's second level is held to the same
        // floor without it. "intro" replaces "start" on an early level.
        for (CurveLevel& l : levels) {
            if (!l.introduces.empty()) l.role = "intro";
        }
    }

    void blocks() {
        for (int first = kFirstBlock; first <= kLastBlock; first += kBlock) {
            CurveLevel* peak = nullptr;
            bool whole = true;
            for (int level = first; level < first + kBlock; ++level) {
                CurveLevel* l = find(level);
                if (!l) {
                    whole = false;
                    break;
                }
                // With <= a tie goes to the later level: if 24 and 28 share the block's lowest
                // rate, 28 is the peak, and its number has an allowed ending.
                if (!peak || Curve::rate(l->wins, l->games) <= Curve::rate(peak->wins, peak->games))
                    peak = l;
            }
            if (whole) judgePeak(*peak);
        }
    }

    void judgePeak(CurveLevel& peak) {
        peak.role = "peak";
        double w = Curve::rate(peak.wins, peak.games);
        char line[200];
        if (w < kPeakLow || w > kPeakHigh) {
            std::snprintf(line, sizeof line,
                          "level %d: peak of its block at %d/%d won, outside 35-55", peak.level,
                          peak.wins, peak.games);
            broken.push_back(line);
            peak.ok = false;
        }
        // Level 30 closes its block and has remainder 0, so 0 is let through before the test for 1
        // to 5.
        if (peak.level % kBlock != 0 && peak.level % kBlock < 6) {
            std::snprintf(line, sizeof line,
                          "level %d: peak of its block, a peak's number ends in 6 to 9 or 0",
                          peak.level);
            broken.push_back(line);
            peak.ok = false;
        }
        // The next level may lie in the following block, as 31 after 30. That block is judged
        // later and can still turn "after peak" into "peak". An "intro" role stays, but the floor
        // applies to it too.
        if (CurveLevel* after = find(peak.level + 1)) {
            if (after->role.empty() || after->role == "start") after->role = "after peak";
            if (after->error.empty()) atLeast(*after, kAfterPeakFloor, "the level after a peak");
        }
    }
};

}  // namespace

std::vector<std::string> Curve::judge(std::vector<CurveLevel>& levels, const FirstUses& uses) {
    // Each pass may overwrite the roles of the one before, so the order decides which role wins.
    Judge j{levels, {}};
    j.everyLevel();
    j.introductions(uses);
    j.blocks();
    // In level order, as a designer walks the levels; every line starts "level N:".
    std::stable_sort(j.broken.begin(), j.broken.end(),
                     [](const std::string& a, const std::string& b) {
                         // Offset 6 skips "level ", and atoi stops at the colon. The stable sort
                         // keeps one level's lines in the order of the checks.
                         return std::atoi(a.c_str() + 6) < std::atoi(b.c_str() + 6);
                     });
    return j.broken;
}
