// The curve's rules on made-up measurements: floors, introductions, one peak per whole block.
#include <gtest/gtest.h>

#include "tools/report/Curve.h"

namespace {

// Levels first..last at `wins` of 100 (and 20 of their first 20), then the given changes.
std::vector<CurveLevel> flat(int first, int last, int wins) {
    std::vector<CurveLevel> levels;
    for (int n = first; n <= last; ++n) {
        CurveLevel l;
        l.level = n, l.games = 100, l.wins = wins, l.games20 = 20, l.wins20 = 20;
        levels.push_back(l);
    }
    return levels;
}

CurveLevel& at(std::vector<CurveLevel>& levels, int n) {
    return levels[size_t(n - levels.front().level)];
}

}  // namespace

TEST(Curve, AWholeBlockWithItsPeakInPlaceKeepsToTheCurve) {
    auto levels = flat(21, 31, 80);
    at(levels, 28).wins = 45;
    at(levels, 29).wins = 45;  // a tie: the later level is the peak
    EXPECT_TRUE(Curve::judge(levels, {}).empty());
    EXPECT_EQ(at(levels, 29).role, "peak");
    EXPECT_EQ(at(levels, 28).role, "");
    EXPECT_EQ(at(levels, 30).role, "after peak");
}

TEST(Curve, EachRuleNamesTheLevelThatBreaksIt) {
    struct Case {
        int level, wins, wins20;
        FirstUses uses;
        const char* broken;
    };
    const Case cases[] = {
        {5, 80, 20, {}, "level 5: 80/100 won, a first level needs 85 of 100"},
        {14, 24, 20, {}, "level 14: 24/100 won, every level needs 25 of 100"},
        {14, 60, 4, {}, "level 14: 4/20 of the first attempts won, every level needs 5 of 20"},
        {13,
         89,
         20,
         {{"jam", {12, 13}}},
         "level 13: 89/100 won, one of the first two levels of jam needs 90 of 100"},
        {25, 45, 20, {}, "level 25: peak of its block, a peak's number ends in 6 to 9 or 0"},
        {26, 30, 20, {}, "level 26: peak of its block at 30/100 won, outside 35-55"},
        {30, 56, 20, {}, "level 30: peak of its block at 56/100 won, outside 35-55"},
    };
    for (const Case& c : cases) {
        auto levels = flat(1, 30, 95);
        at(levels, 30).wins = 50;  // the block's peak unless the case moves it
        at(levels, c.level).wins = c.wins;
        at(levels, c.level).wins20 = c.wins20;
        std::vector<std::string> broken = Curve::judge(levels, c.uses);
        ASSERT_EQ(broken.size(), 1u) << c.broken;
        EXPECT_EQ(broken[0], c.broken);
        EXPECT_FALSE(at(levels, c.level).ok);
    }
}

TEST(Curve, TheLevelAfterAPeakAndLevelsNotPlayedFail) {
    auto levels = flat(21, 31, 80);
    at(levels, 30).wins = 40;
    at(levels, 31).wins = 69;
    EXPECT_EQ(
        Curve::judge(levels, {}),
        std::vector<std::string>{"level 31: 69/100 won, the level after a peak needs 70 of 100"});
    // Without its whole block a level is no peak; one not played fails with its reason.
    auto part = flat(21, 29, 80);
    at(part, 26).wins = 30;
    at(part, 23).error = "\"one\" has no cell";
    at(part, 23).wins = 0;
    EXPECT_EQ(Curve::judge(part, {}), std::vector<std::string>{"level 23: \"one\" has no cell"});
    EXPECT_EQ(at(part, 26).role, "");
    EXPECT_FALSE(at(part, 23).ok);
}
