// Animate: frame by time on a sprite.
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Scheduler.h"
#include "engine/nodes/Sprite.h"

namespace eng {

Animate* Animate::create(Animation* animation) {
    return createAction<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    if (!animation) return false;
    animation_ = animation;
    // Four frames of 0.1 s played in 2 loops give 0.8 s.
    return initWithDuration(animation->getDuration() * animation->getLoops());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No frame index is -1, so the first advanceTo() of each run sets a frame, even when the
    // action is run again.
    shown_ = -1;
    sprite_ = dynamic_cast<Sprite*>(target);
    bool keep = sprite_ && animation_->getRestoreOriginalFrame();
    // With no original kept, stop() leaves the last shown frame on the sprite.
    original_ = keep ? sprite_->displayFrame() : nullptr;
}

void Animate::stop() {
    if (sprite_ && original_) sprite_->setDisplayFrame(original_.get());
    sprite_ = nullptr;
    ActionInterval::stop();
}

void Animate::advanceTo(double time) {
    const auto& frames = animation_->getFrames();
    if (!sprite_ || frames.empty()) return;
    long count = long(frames.size()) * animation_->getLoops();
    double delay = animation_->getDelayPerUnit();
    // The slack lets a frame whose time is reached by a sum of steps show on that step.
    long index = delay > 0 ? long(std::floor((time + kTimeEpsilon) / delay)) : count - 1;
    // At the very end the division yields one index too many: with 4 frames of 0.1 s and 2 loops,
    // 0.8 s gives 8, which is clamped to 7, the last frame of the second loop.
    index = std::clamp(index, 0L, count - 1);
    if (index == shown_) return;
    shown_ = index;
    sprite_->setDisplayFrame(frames[size_t(index) % frames.size()].get());
}

Animate* Animate::reverse() const {
    std::vector<SpriteFrame*> frames;
    for (auto it = animation_->getFrames().rbegin(); it != animation_->getFrames().rend(); ++it) {
        frames.push_back(it->get());
    }
    // A new Animation is built, so the one this action plays keeps its frame order.
    Animation* a = Animation::create(frames, animation_->getDelayPerUnit(), animation_->getLoops());
    a->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(a);
}

}  // namespace eng
