// Lock-step of headless runs.
#include "app/LockStep.h"

#include <atomic>
#include <chrono>

#include "app/GameDbClock.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/network/HttpClient.h"
#include "net/NetHooks.h"
#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"
#include "platform/clock/DeviceClock.h"
#include "platform/clock/MonotonicClock.h"
#include "store/DbThread.h"
#include "store/GameDao.h"
#include "store/TUserDefault.h"

namespace {

// Read by the database thread too.
std::atomic<int64_t> g_millis{0};
// Device time in seconds at which g_millis was zero.
std::atomic<int64_t> g_start{0};
// A request that hangs longer is left to its own time-out.
constexpr auto kRequestWait = std::chrono::seconds(15);

// Both clocks derive from g_millis and so move together: at 2500 ms the device clock reads g_start
// + 2 and the monotonic one 1002.
struct VirtualDevice : DeviceClock {
    int64_t now() const override { return g_start + g_millis / 1000; }
    int64_t nowMillis() const override { return g_start * 1000 + g_millis; }
};
struct VirtualMonotonic : MonotonicClock {
    int64_t now() const override { return 1000 + g_millis / 1000; }
    int64_t nowMillis() const override { return 1000000 + g_millis; }
};
VirtualDevice g_device;
VirtualMonotonic g_mono;
const int kTarget = 0;  // the scheduler's key for the step

void step(float dt) {
    const int64_t before = g_millis / 1000;
    // Rounds to whole milliseconds: a frame of 1/60 s adds 17.
    g_millis += static_cast<int64_t>(dt * 1000 + 0.5f);
    eng::HttpClient::getInstance()->waitIdle(kRequestWait);
    // Runs when the frame crosses a full second, as from 990 to 1007 ms. A frame spanning several
    // seconds still gives one database step.
    if (g_millis / 1000 != before) GameDao::lastDatabaseStep();
}

}  // namespace

void LockStep::useVirtualClock(int64_t now, const DeviceClock& real) {
    // The start time is set before the clocks are handed out, so no reader sees a virtual clock
    // that starts at zero. The clocks are static objects, which keeps the pointers given out below
    // valid.
    g_start = now > 0 ? now : real.now();
    g_millis = 0;
    DbThread::driveByCaller();
    TUserDefault::GetInstance()->setClock(&g_device);
    DeiceInfo::GetInstance()->setClocks(&g_device, &g_mono);
    GlobalSchedule::setDeviceClock(&g_device);
    GameDbClock::setClocks(&g_device, &g_mono);
    NetHooks::monotonic = &g_mono;
    NetHooks::deviceClock = &g_device;
}

void LockStep::start() {
    eng::Director::getInstance()->getScheduler()->schedule(step, &kTarget, 0.0f, false, "lockStep");
}

void LockStep::stop() {
    // Finds the step by the address of kTarget, the same key that start passes; its value is not
    // used.
    eng::Director::getInstance()->getScheduler()->unscheduleAllForTarget(&kTarget);
}

double LockStep::seconds() {
    return static_cast<double>(g_millis) / 1000;
}
