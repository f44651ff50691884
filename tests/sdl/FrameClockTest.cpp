// Frame clock: the game advances 60 steps a second whatever the display's refresh rate, and a
// stall is not played back at high speed.
#include <gtest/gtest.h>

#include "engine/platform/sdl/FrameClock.h"

using namespace eng;

TEST(FrameClockTest, StepsFollowRealTimeAtAnyRefreshRate) {
    for (double hz : {30.0, 60.0, 144.0}) {
        FrameClock clock(1.0 / 60);
        int steps = 0;
        for (int i = 0; i <= int(hz) * 2; ++i) steps += clock.stepsDue(i / hz);
        EXPECT_NEAR(steps, 121, 1) << hz << " Hz";
    }
}

TEST(FrameClockTest, AStallCatchesUpOnlyAFewSteps) {
    FrameClock clock(1.0 / 60);
    clock.stepsDue(0);
    EXPECT_EQ(clock.stepsDue(2.0), FrameClock::kMaxCatchUp);
    EXPECT_EQ(clock.stepsDue(2.0 + 0.5 / 60), 0);
    EXPECT_NEAR(clock.untilNext(2.0 + 0.5 / 60), 0.5 / 60, 1e-9);
    EXPECT_EQ(clock.stepsDue(2.0 + 1.0 / 60), 1);
}
