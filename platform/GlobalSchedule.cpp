// Global tick.
#include "platform/GlobalSchedule.h"

#include "engine/base/Director.h"

GlobalSchedule* GlobalSchedule::instance_ = nullptr;

void GlobalSchedule::start(float interval, float delay) {
    if (!instance_) {
        instance_ = new GlobalSchedule();  // kept for the process, never in a scene
    }
    // Scheduled directly on the scheduler: a node off stage would have its timers paused.
    eng::Director::getInstance()->getScheduler()->schedule(
        [](float dt) { instance_->globalUpdate(dt); }, instance_, interval,
        eng::Scheduler::kRepeatForever, delay, false, "globalUpdate");
}
