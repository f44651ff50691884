// Preference store tests: a fresh data directory, a hand-set device clock, a recording outbox.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/clock/DeviceClock.h"
#include "store/PrefOutbox.h"
#include "store/TUserDefault.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ToolRun.h"

// 2024-03-01 00:00:00 at UTC+8, the start of a calendar day of the game.
constexpr int64_t kMidnight = 1709222400;
constexpr int64_t kDay = 86400;

class ManualClock : public DeviceClock {
public:
    int64_t now() const override { return t; }
    int64_t t = kMidnight + 10 * 3600;
};

class RecordingOutbox : public PrefOutbox {
public:
    void insertTool() override { ++toolMarks; }
    void insertBuyprop(int price, int count, int payType, int product) override {
        buyprops.push_back({price, count, payType, product});
    }
    int toolMarks = 0;
    std::vector<std::array<int, 4>> buyprops;
};

class StoreTest : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    TUserDefault* prefs() const { return TUserDefault::GetInstance(); }
    // A start of the game on this device: initData as the application runs it.
    void start(const std::string& device = "device-A") { prefs()->initData(device); }
    // Makes the engine store read its file again, as a new process would.
    void reopenStore();
    // Keys 1 to 50 as getIntegerForKey returns them, index = id.
    std::array<int32_t, 51> values();

    ManualClock clock_;
    RecordingOutbox outbox_;
};
