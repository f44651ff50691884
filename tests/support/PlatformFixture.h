// Bridge and scheduler tests: a fresh store on hand-set clocks, the desktop stand-in, and every
// result the scheduler hands over written down as a line.
#pragma once

#include <string>
#include <vector>

#include "platform/clock/DeviceClock.h"
#include "platform/clock/MonotonicClock.h"
#include "platform/desktop/DesktopJavaSide.h"
#include "store/PrefOutbox.h"
#include "store/TUserDefault.h"
#include "tests/support/EngineFixture.h"

// 2024-03-01 00:00:00 at UTC+8, the start of a calendar day of the game.
constexpr int64_t kMidnight = 1709222400;

struct HandDeviceClock : DeviceClock {
    int64_t now() const override { return t; }
    int64_t t = kMidnight + 10 * 3600;
};

struct HandMonotonicClock : MonotonicClock {
    int64_t now() const override { return t; }
    int64_t t = 1000;
};

struct QuietOutbox : PrefOutbox {
    void insertTool() override {}
    void insertBuyprop(int, int, int, int) override {}
};

class PlatformTest : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    TUserDefault* prefs() const { return TUserDefault::GetInstance(); }
    // The desktop stand-in answering with this application state.
    void useAppState(const std::string& state);
    // Every receiver and overlay writes a line into `events`.
    void recordReceivers();
    // One tick of the scheduler, made as the start-up makes it.
    void tick();

    HandDeviceClock device_;
    HandMonotonicClock mono_;
    QuietOutbox outbox_;
    std::unique_ptr<DesktopJavaSide> side_;
    std::vector<std::string> events;
};
