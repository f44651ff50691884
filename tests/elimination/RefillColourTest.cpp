// Colours of new pieces: all five, four for a failing player, and the rules of the first levels.
#include <gtest/gtest.h>

#include <set>

#include "tests/elimination/BoardCase.h"

namespace {
class RefillColourTest : public BoardCase {
protected:
    void SetUp() override {
        BoardCase::SetUp();
        // One empty cell is board enough, since the tests ask refillColor directly and never let
        // pieces fall.
        build({"_"});
    }
    std::set<int> draws(int n) {
        std::set<int> seen;
        for (int i = 0; i < n; ++i) seen.insert(board->refillColor());
        return seen;
    }
};
}  // namespace

// Level 2 leaves out colour 5 and level 6 leaves out colour 1, but only outside the bonus. With
// 300 draws a permitted colour is practically certain to turn up, so the sets can be compared for
// equality.
TEST_F(RefillColourTest, EarlyLevelsDealTheirColours) {
    const struct {
        int level;
        bool bonus;
        std::set<int> colours;
    } cases[] = {
        {1, false, {1, 2, 3, 4, 5}}, {2, false, {1, 2, 3, 4}},   {3, false, {1, 2, 3, 4, 5}},
        {5, false, {1, 2, 3, 4, 5}}, {6, false, {2, 3, 4, 5}},   {7, false, {1, 2, 3, 4, 5}},
        {2, true, {1, 2, 3, 4, 5}},  {6, true, {1, 2, 3, 4, 5}},
    };
    for (auto& c : cases) {
        board->curLevel = c.level;
        board->attempt.bonusRunning = c.bonus;
        EXPECT_EQ(draws(300), c.colours) << c.level << (c.bonus ? " in the bonus" : "");
    }
}

TEST_F(RefillColourTest, FailingPlayerGetsFourColoursThatChangeEveryEasyLevelFruits) {
    board->curLevel = 9;
    board->easyLevel = 6;
    board->easyCounter = 0;
    board->doRandomColorArr();
    auto fourColours = [this] {
        return std::set<int>(board->random_color_arr_, board->random_color_arr_ + 4);
    };
    std::set<int> previous = fourColours();
    int changes = 0;
    for (int i = 0; i < 120; ++i) {
        int colour = board->refillColor();
        std::set<int> now = fourColours();
        EXPECT_TRUE(now.count(colour)) << i;
        // The counter runs from 1 to 6: draw 5 leaves it at 6, and draw 6 takes a new set and
        // leaves it at 1.
        EXPECT_EQ(board->easyCounter, i % 6 + 1);
        // Only the seventh fruit of a set draws a new set.
        if (i % 6 != 0 || i == 0) {
            EXPECT_EQ(now, previous) << i;
        }
        changes += now != previous;
        previous = now;
    }
    // New sets come at draws 6, 12 and so on to 114, 19 in all. A new set may equal the old one,
    // so the test asks only for more than ten changes.
    EXPECT_GT(changes, 10);
}
