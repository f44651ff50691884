// Power regeneration and the game clock, on hand-moved device and monotonic clocks.
#include <optional>

#include "engine/base/Director.h"
#include "platform/GlobalSchedule.h"
#include "store/PrefKeys.h"
#include "tests/support/PlatformFixture.h"

namespace {
// Writes a starting power and anchor into the preferences, moves two hand-held clocks, drives the
// scheduler by ticks, and reads the outcome back from both the preferences and GlobalSchedule's
// static fields. The device clock gives the game clock its start and the monotonic clock carries
// it on, so most cases set `device_` before the first tick and move `mono_` after it. Ticks count
// only once startUpdate is set, and the first two that count change no power. The scheduler's
// state is static and shared by the rows of the table, which therefore reset it between them.
constexpr int64_t kNoon = kMidnight + 12 * 3600;

struct PowerCase {
    const char* name;
    int power;
    int64_t anchor;  // key 16
    int64_t now;     // device time: the game clock at its first reading
    int wantPower;
    int64_t wantAnchor;
    // Empty means the scheduler must report its recovery times as unknown, not as zero.
    std::optional<int> wantOnce;  // seconds to the next point
};

// In the second row 1000 s hold two whole points (720 s), so the anchor moves to kNoon - 280 and
// the next point is 360 - 280 = 80 s away. The new-day row jumps to 100 but keeps its anchor: 120
// s have passed, so 240 s are left.
const PowerCase kCases[] = {
    {"a point after 360 s moves the anchor by 360 s", 95, kNoon - 360, kNoon, 96, kNoon, 360},
    {"1000 s on one day: two points, 280 s kept", 95, kNoon - 1000, kNoon, 97, kNoon - 280, 80},
    {"a new day refills", 10, kMidnight - 60, kMidnight + 60, 100, kMidnight - 60, 240},
    {"full: nothing, the anchor stays", 100, kNoon - 5000, kNoon, 100, kNoon - 5000, std::nullopt},
    {"under 360 s: no point, the anchor stays", 50, kNoon - 359, kNoon, 50, kNoon - 359, 1},
    {"the clock went back: re-anchored, nothing gained", 40, kNoon + 3600, kNoon, 40, kNoon, 360},
};

class PowerTest : public PlatformTest {
protected:
    // The level map is showing and the first two idle ticks are over.
    void runPowerTick() {
        GlobalSchedule::startUpdate = true;
        // The third tick is the first to recompute the power; after two, the stored values would
        // still be the ones put in.
        for (int i = 0; i < 3; ++i) tick();
    }
};
}  // namespace

TEST_F(PowerTest, RegenerationFollowsTheTable) {
    for (const PowerCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The game clock's start and the count of idle ticks would otherwise carry over from the
        // row before. The device clock is handed over again after the reset.
        GlobalSchedule::resetState();
        GlobalSchedule::setDeviceClock(&device_);
        prefs()->setIntegerForKey(prefs::kPower, c.power);
        prefs()->setIntegerForKey(prefs::kPowerAnchor, static_cast<int32_t>(c.anchor));
        // Must be set before the first tick, which takes the game clock's start from it.
        device_.t = c.now;
        runPowerTick();
        EXPECT_EQ(prefs()->getIntegerForKey(prefs::kPower), c.wantPower);
        EXPECT_EQ(GlobalSchedule::PowerCurrentNum, c.wantPower);
        EXPECT_EQ(prefs()->getIntegerForKey(prefs::kPowerAnchor), c.wantAnchor);
        EXPECT_EQ(GlobalSchedule::state().recoverTimesKnown, c.wantOnce.has_value());
        if (c.wantOnce) {
            EXPECT_EQ(GlobalSchedule::PowerRecoverOnceTime, *c.wantOnce);
        }
    }
}

TEST_F(PowerTest, TheFirstTwoTicksAfterTheMapShowsDoNothing) {
    prefs()->setIntegerForKey(prefs::kPower, 90);
    // 720 s are worth two points, so 90 becomes 92 as soon as a tick counts.
    prefs()->setIntegerForKey(prefs::kPowerAnchor, static_cast<int32_t>(device_.t - 720));
    tick();  // before the map: never counts
    GlobalSchedule::startUpdate = true;
    tick();
    tick();
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kPower), 90);
    tick();
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kPower), 92);
    // Ten points were missing, 3600 s in all, and 720 s of that have passed: 2880 s, or eight
    // points, remain.
    EXPECT_EQ(GlobalSchedule::PowerRecoverFullTime, 10 * 360 - 720);
}

TEST_F(PowerTest, SpendingAFullSupplyReAnchorsSoTheFirstPointReturnsAfter360s) {
    // An anchor this old would be worth 250 points. If spending kept it, the next tick would give
    // the spent points straight back.
    prefs()->setIntegerForKey(prefs::kPowerAnchor, static_cast<int32_t>(device_.t - 90000));
    GlobalSchedule::startUpdate = true;
    for (int i = 0; i < 3; ++i) tick();
    ASSERT_EQ(GlobalSchedule::PowerCurrentNum, 100);
    GlobalSchedule::updatePowerNum(GlobalSchedule::kLevelStartCost);
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kPower), 95);
    int64_t spentAt = GlobalSchedule::getCurrentTime();
    EXPECT_EQ(prefs()->getIntegerForKey(prefs::kPowerAnchor), spentAt);
    // Only the monotonic clock moves here, since the game clock no longer follows the device. 359
    // s must give nothing and the 360th second the point.
    mono_.t += 359;
    tick();
    EXPECT_EQ(GlobalSchedule::PowerCurrentNum, 95);
    mono_.t += 1;
    tick();
    EXPECT_EQ(GlobalSchedule::PowerCurrentNum, 96);
}

TEST_F(PowerTest, PowerStaysWithinZeroAndAHundred) {
    const struct {
        int start, delta, want;
    } cases[] = {{3, -5, 0}, {98, 5, 100}, {40, 30, 70}, {0, -1, 0}};
    for (auto c : cases) {
        // Sets the field directly, without a tick, so the result depends on the clamping alone: 3
        // - 5 ends at 0 and 98 + 5 at 100.
        GlobalSchedule::PowerCurrentNum = c.start;
        GlobalSchedule::updatePowerNum(c.delta);
        EXPECT_EQ(GlobalSchedule::PowerCurrentNum, c.want) << c.start << " + " << c.delta;
        EXPECT_EQ(prefs()->getIntegerForKey(prefs::kPower), c.want);
    }
}

TEST_F(PowerTest, TheGameClockRunsOnTheMonotonicClockOnceStarted) {
    int64_t start = device_.t;
    EXPECT_EQ(GlobalSchedule::getCurrentTime(), start);
    // Within the first second the device clock still counts.
    device_.t += 1;
    EXPECT_EQ(GlobalSchedule::getCurrentTime(), start + 1);
    // After that only the monotonic clock does: setting the device an hour back changes nothing.
    mono_.t += 10;
    // The 10 monotonic seconds count from the first reading, so the result is start + 10, without
    // the device's extra second.
    device_.t -= 3600;
    EXPECT_EQ(GlobalSchedule::getCurrentTime(), start + 10);
    // A server time, once known, wins, and later ones are ignored.
    GlobalSchedule::setServerTime(2000000000);
    // The server time also runs on with the monotonic clock: 2000000000 + 5.
    mono_.t += 5;
    EXPECT_EQ(GlobalSchedule::getCurrentTime(), 2000000005);
    GlobalSchedule::setServerTime(5);
    EXPECT_EQ(GlobalSchedule::getCurrentTime(), 2000000005);
}

TEST_F(PowerTest, TheEngineTicksTheSchedulerEverySecondWhateverTheScene) {
    GlobalSchedule::start(1.0f, 0.0f);
    // A marker for the scheduler's tick, which sets it back to kCallUpNone. While it still reads
    // as a failure, no tick has come.
    prefs()->setCallUpResult(TUserDefault::kCallUpFailure);
    auto* director = eng::Director::getInstance();
    // 59 frames add up to about 0.98 s, just short of the interval; the sixtieth completes the
    // second.
    for (int i = 0; i < 59; ++i) director->mainLoop(1.0f / 60);
    EXPECT_EQ(prefs()->getCallUpResult(), TUserDefault::kCallUpFailure);
    director->mainLoop(1.0f / 60);
    EXPECT_EQ(prefs()->getCallUpResult(), TUserDefault::kCallUpNone);
}
