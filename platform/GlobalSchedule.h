// The process-wide one-second tick on a node that belongs to no scene: it hands platform and server
// results to the screens, regenerates power, and keeps the game clock.
#pragma once

#include <cstdint>

#include "engine/nodes/Node.h"
#include "platform/CallUpReceivers.h"

class DeviceClock;
class TUserDefault;

class GlobalSchedule : public eng::Node {
public:
    // Power: at most this many points, one more every kPowerRecoverSeconds.
    static constexpr int kPowerMax = 100;
    static constexpr int kPowerRecoverSeconds = 360;
    // What a level start costs.
    static constexpr int kLevelStartCost = -5;

    // Everything the scheduler and the game clock keep for the process; a fresh value is a fresh
    // process. The design's static members below name its fields.
    struct State {
        int32_t serverTime = -1;    // server seconds, -1 while unknown
        int32_t serverSysTime = 0;  // monotonic seconds when the server time was taken
        int32_t waitTime = 3;       // ticks before the power logic first runs
        bool startUpdate = false;   // set by the level map when it is built
        int32_t powerCurrentNum = 0;
        int64_t powerLastUpdateTime = 0;
        int32_t powerRecoverOnceTime = 0;
        int32_t powerRecoverFullTime = 0;
        bool recoverTimesKnown = false;  // the two times above were computed at least once
        bool clockStarted = false;       // the game clock took its first reading
        int64_t appOpentime = 0;         // device time at the first reading
        int64_t sysOpenTime = 0;         // monotonic seconds at that moment
    };

    static int32_t& ServerTime;
    static int32_t& getServerSysTime;
    static int32_t& waitTime;
    static bool& startUpdate;
    static int32_t& PowerCurrentNum;
    static int64_t& PowerLastUpdateTime;
    static int32_t& PowerRecoverOnceTime;
    static int32_t& PowerRecoverFullTime;
    static int64_t& appOpentime;
    static int64_t& sysOpenTime;
    static TUserDefault* user_;
    static GlobalSchedule* m_pSchedule;

    // Creates the instance, which calls globalUpdate every `interval` seconds after `delay`.
    static void start(float interval, float delay);
    static void stop();
    static void pause();
    static void resume();
    static GlobalSchedule* getInstance() { return m_pSchedule; }
    static const State& state() { return state_; }
    // Back to a fresh process: the state, the receivers and the device clock (tests, tools).
    static void resetState();
    // The device clock of the game clock; nullptr puts the machine's own back. The monotonic
    // clock is the bridge's (`DeiceInfo::getSysOpenTime`).
    static void setDeviceClock(DeviceClock* clock);
    // The screens' slots for results.
    static CallUpReceivers& receivers() { return receivers_; }

    // One tick: the mailboxes, then the power.
    void globalUpdate(float dt);
    void doPowerLogic();
    void checkJavaRes();

    // Server time when known, else device time at the first reading; advanced by the monotonic
    // clock either way, so changing the device clock while the game runs changes nothing.
    static int64_t getCurrentTime();
    // Adds delta to the power, kept within 0..100, and stores it.
    static void updatePowerNum(int delta);
    // Takes the server's time once per process; later calls change nothing.
    static void setServerTime(int32_t serverTime);

private:
    GlobalSchedule();
    void regeneratePower();
    void dispatchCallUp(int32_t result, const std::string& text);
    void dispatchPayment(int32_t result, int32_t pending);
    static void checkNetResult();
    static int64_t deviceTime();

    static State state_;
    static CallUpReceivers receivers_;
    static DeviceClock* deviceClock_;
};
