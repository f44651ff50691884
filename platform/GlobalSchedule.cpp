// The global tick: its start and stop, the game clock and the power.
#include "platform/GlobalSchedule.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "platform/DeiceInfo.h"
#include "platform/clock/DeviceClock.h"
#include "store/CalendarDay.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

// Each tick first hands over waiting platform results, then grants power for the time elapsed
// since a stored anchor. The preference store holds the lasting power and anchor, while state_
// keeps working copies that the public static references alias. Elapsed time comes from
// getCurrentTime, which rests on the server's time once setServerTime has supplied it and on the
// device clock before that. Spending through updatePowerNum writes the same two keys that the tick
// reads back.
GlobalSchedule::State GlobalSchedule::state_;
CallUpReceivers GlobalSchedule::receivers_;
DeviceClock* GlobalSchedule::deviceClock_ = nullptr;
GlobalSchedule* GlobalSchedule::m_pSchedule = nullptr;
TUserDefault* GlobalSchedule::user_ = nullptr;

// These references stay bound to the fields of this one state_ object, so a reset must assign into
// it rather than replace it.
int32_t& GlobalSchedule::ServerTime = state_.serverTime;
int32_t& GlobalSchedule::getServerSysTime = state_.serverSysTime;
int32_t& GlobalSchedule::waitTime = state_.waitTime;
bool& GlobalSchedule::startUpdate = state_.startUpdate;
int32_t& GlobalSchedule::PowerCurrentNum = state_.powerCurrentNum;
int64_t& GlobalSchedule::PowerLastUpdateTime = state_.powerLastUpdateTime;
int32_t& GlobalSchedule::PowerRecoverOnceTime = state_.powerRecoverOnceTime;
int32_t& GlobalSchedule::PowerRecoverFullTime = state_.powerRecoverFullTime;
int64_t& GlobalSchedule::appOpentime = state_.appOpentime;
int64_t& GlobalSchedule::sysOpenTime = state_.sysOpenTime;

namespace {
eng::Scheduler* scheduler() {
    return eng::Director::getInstance()->getScheduler();
}

// Takes 64 bits so that a sum is formed without overflow before it is limited: 98 + 5 gives 103,
// stored as 100.
int32_t clampPower(int64_t p) {
    return static_cast<int32_t>(std::clamp<int64_t>(p, 0, GlobalSchedule::kPowerMax));
}

// Saturates instead of wrapping, because the preference keys and several state fields hold 32
// bits.
int32_t toInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}
}  // namespace

GlobalSchedule::GlobalSchedule() {
    user_ = TUserDefault::GetInstance();
    // updatePowerNum adds to this copy, not to the stored value, so a spend before the first power
    // tick would otherwise start from 0.
    PowerCurrentNum = user_->getIntegerForKey(prefs::kPower);
}

void GlobalSchedule::start(float interval, float delay) {
    if (!m_pSchedule) m_pSchedule = new GlobalSchedule();  // kept for the process, in no scene
    // Scheduled on the scheduler itself: a node off stage would have its timers paused.
    scheduler()->schedule([](float dt) { m_pSchedule->globalUpdate(dt); }, m_pSchedule, interval,
                          eng::Scheduler::kRepeatForever, delay, false, "globalUpdate");
}

void GlobalSchedule::stop() {
    if (!m_pSchedule) return;
    // The scheduled lambda reads m_pSchedule when it fires, so it must be unscheduled before the
    // pointer is cleared.
    scheduler()->unscheduleAllForTarget(m_pSchedule);
    m_pSchedule->release();
    m_pSchedule = nullptr;
}

void GlobalSchedule::pause() {
    if (m_pSchedule) scheduler()->pauseTarget(m_pSchedule);
}

void GlobalSchedule::resume() {
    if (m_pSchedule) scheduler()->resumeTarget(m_pSchedule);
}

void GlobalSchedule::resetState() {
    stop();
    state_ = State();
    receivers_ = CallUpReceivers();
    deviceClock_ = nullptr;
}

void GlobalSchedule::setDeviceClock(DeviceClock* clock) {
    deviceClock_ = clock;
}

void GlobalSchedule::globalUpdate(float) {
    doPowerLogic();
}

void GlobalSchedule::doPowerLogic() {
    checkJavaRes();
    regeneratePower();
}

int64_t GlobalSchedule::deviceTime() {
    return (deviceClock_ ? deviceClock_ : DeviceClock::system())->now();
}

int64_t GlobalSchedule::getCurrentTime() {
    int64_t mono = DeiceInfo::GetInstance()->getSysOpenTime();
    // With server time 1000 taken at monotonic second 50, a reading of 80 gives 1030.
    if (ServerTime != -1) return ServerTime + (mono - getServerSysTime);
    if (!state_.clockStarted) {
        state_.clockStarted = true;
        appOpentime = deviceTime();
        sysOpenTime = mono;
    }
    int64_t d = mono - sysOpenTime;
    // While the monotonic reading still equals the first one, the device clock's advance stands in
    // for it.
    if (d == 0) d = deviceTime() - appOpentime;
    return appOpentime + d;
}

void GlobalSchedule::setServerTime(int32_t serverTime) {
    if (ServerTime != -1) return;
    ServerTime = serverTime;
    getServerSysTime = toInt32(DeiceInfo::GetInstance()->getSysOpenTime());
}

void GlobalSchedule::regeneratePower() {
    if (!startUpdate) return;
    // The first two ticks after the map first shows do nothing; the count stops at 0.
    if (waitTime > 0) --waitTime;
    if (waitTime > 0) return;
    TUserDefault* prefs = TUserDefault::GetInstance();
    int32_t p = prefs->getIntegerForKey(prefs::kPower);
    PowerCurrentNum = p;
    // A full supply leaves the anchor and the recovery times untouched; the anchor is restarted
    // when a level start spends from full.
    if (p >= kPowerMax) {
        PowerCurrentNum = kPowerMax;
        return;
    }
    int64_t anchor = prefs->getIntegerForKey(prefs::kPowerAnchor);
    int64_t now = getCurrentTime();
    int64_t elapsed = now - anchor;
    if (elapsed < 0) {
        // The clock went back: start counting again from now, granting nothing.
        PowerLastUpdateTime = now;
        prefs->setIntegerForKey(prefs::kPowerAnchor, toInt32(now));
        anchor = now;
        elapsed = 0;
    }
    // With 97 points and 800 seconds elapsed, rem is 80, so both the next point and the full
    // supply are 280 seconds away, and the gain is 2.
    int64_t rem = elapsed % kPowerRecoverSeconds;
    PowerRecoverOnceTime = toInt32(kPowerRecoverSeconds - rem);
    PowerRecoverFullTime = toInt32(int64_t(kPowerMax - p) * kPowerRecoverSeconds - elapsed);
    state_.recoverTimesKnown = true;
    // A new calendar day refills the supply at once.
    int64_t gain =
        calendarDay(now) > calendarDay(anchor) ? kPowerMax - p : elapsed / kPowerRecoverSeconds;
    PowerCurrentNum = clampPower(p + gain);
    // Without a gain the anchor stays put, so a partial interval keeps growing across ticks.
    if (gain <= 0) return;
    prefs->setIntegerForKey(prefs::kPower, PowerCurrentNum);
    // The seconds already counted towards the next point still count.
    PowerLastUpdateTime = now - rem;
    prefs->setIntegerForKey(prefs::kPowerAnchor, toInt32(PowerLastUpdateTime));
}

void GlobalSchedule::updatePowerNum(int delta) {
    TUserDefault* prefs = TUserDefault::GetInstance();
    // Tested before the power changes. An anchor left from an hour ago would otherwise return 10
    // points on the next power tick.
    if (delta == kLevelStartCost && PowerCurrentNum == kPowerMax) {
        // Regeneration counts from the moment a full supply is first spent.
        PowerLastUpdateTime = getCurrentTime();
        prefs->setIntegerForKey(prefs::kPowerAnchor, toInt32(PowerLastUpdateTime));
    }
    PowerCurrentNum = clampPower(int64_t(PowerCurrentNum) + delta);
    prefs->setIntegerForKey(prefs::kPower, PowerCurrentNum);
}
