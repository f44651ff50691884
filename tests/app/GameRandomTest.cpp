// Game randomness replays from its seed.
#include <gtest/gtest.h>

#include <vector>

#include "app/base/GameRandom.h"

// Seeds the shared generator, draws fifty values and compares whole sequences: the same seed must
// repeat them, another seed must not, and a bound of zero yields 0.
TEST(GameRandomTest, SameSeedSameSequenceWithinRange) {
    auto draw = [](long seed) {
        GameRandom::seed(seed);
        std::vector<long> v;
        for (int i = 0; i < 50; ++i) v.push_back(GameRandom::next(6));
        return v;
    };
    std::vector<long> a = draw(42);
    EXPECT_EQ(a, draw(42));
    EXPECT_NE(a, draw(43));
    for (long x : a) EXPECT_TRUE(x >= 0 && x < 6);
    EXPECT_EQ(GameRandom::next(0), 0);
}
