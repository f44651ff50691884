// Movement playback, stepped by the owning armature's per-frame update.
#include "engine/armature/ArmatureAnimation.h"

#include <cmath>

#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace eng {

// Starts, steps and stops one movement at a time for the owning armature. play picks the movement
// and schedules the owner's update, which drives update frame by frame until a movement played
// once ends, or pause or stop unschedules it. Events go out through fire, whose handler may itself
// call play or stop or release the armature, so update settles its state before firing and goes on
// afterwards only if fire returned true.
void ArmatureAnimation::play(const std::string& movementName, int loop) {
    const ArmatureData* data = owner_->getArmatureData();
    const MovementData* m = data ? data->movement(movementName) : nullptr;
    if (!m) {
        log("armature %s has no movement %s", owner_->getArmatureName().c_str(),
            movementName.c_str());
        stop();
        return;
    }
    ++generation_;
    movement_ = m;
    loop_ = loop < 0 ? m->loop : loop > 0;
    elapsed_ = 0;
    playing_ = startPending_ = true;
    paused_ = complete_ = false;
    // (Re)scheduled now, the first step comes with the next frame whenever play is called.
    owner_->scheduleUpdate();
}

void ArmatureAnimation::playByIndex(int index, int loop) {
    const ArmatureData* data = owner_->getArmatureData();
    if (!data || index < 0 || index >= int(data->movements.size())) {
        log("armature %s has no movement %d", owner_->getArmatureName().c_str(), index);
        stop();
        return;
    }
    play(data->movements[size_t(index)].name, loop);
}

void ArmatureAnimation::stop() {
    // The new count lets a fire in progress see that its handler called stop or play.
    ++generation_;
    playing_ = paused_ = startPending_ = false;
    owner_->unscheduleUpdate();
}

void ArmatureAnimation::pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    owner_->unscheduleUpdate();
}

void ArmatureAnimation::resume() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    owner_->scheduleUpdate();
}

const std::string& ArmatureAnimation::getCurrentMovementID() const {
    static const std::string none;
    return movement_ ? movement_->name : none;
}

int ArmatureAnimation::getMovementCount() const {
    const ArmatureData* data = owner_->getArmatureData();
    return data ? int(data->movements.size()) : 0;
}

size_t ArmatureAnimation::getCurrentFrameIndex() const {
    if (!movement_ || movement_->frames.empty()) return 0;
    size_t count = movement_->frames.size();
    // With 4 frames over 2 s, 1.2 s gives floor(2.4) = 2. At the end elapsed_ equals the duration,
    // which gives 4, so the result is capped at 3.
    auto index = size_t(std::floor(elapsed_ / movement_->duration * double(count)));
    return std::min(index, count - 1);
}

bool ArmatureAnimation::fire(MovementEventType type) {
    if (!callback_) return true;
    unsigned generation = generation_;
    // The handler may remove the armature from the tree, which could free it.
    RefPtr<Armature> keep(owner_);
    // Called through a copy, since a handler that sets another callback would otherwise destroy
    // the function it is running in.
    MovementEventFunc callback = callback_;
    callback(owner_, type, movement_->name);
    // keep holds one reference itself, so a count of 1 means nothing else holds the armature and
    // it goes when this returns.
    return generation == generation_ && owner_->getReferenceCount() > 1;
}

void ArmatureAnimation::update(float dt) {
    if (!playing_ || paused_) return;
    if (startPending_) {
        startPending_ = false;
        if (!fire(MovementEventType::START)) return;
    }
    elapsed_ += dt;
    if (elapsed_ + kTimeEpsilon < movement_->duration) return;
    if (loop_) {
        // At most one pass ends per frame; a longer step drops the surplus passes.
        elapsed_ = std::fmod(elapsed_ - movement_->duration, movement_->duration);
        // The end is accepted up to kTimeEpsilon early, so the remainder can be slightly negative;
        // 0 keeps the frame index valid.
        if (elapsed_ < kTimeEpsilon) elapsed_ = 0;
        fire(MovementEventType::LOOP_COMPLETE);
        return;
    }
    elapsed_ = movement_->duration;
    playing_ = false;
    complete_ = true;
    owner_->unscheduleUpdate();
    fire(MovementEventType::COMPLETE);
}

}  // namespace eng
