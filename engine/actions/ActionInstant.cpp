// Instant actions applied to their target.
#include "engine/actions/ActionInstant.h"

#include "engine/nodes/Sprite.h"

namespace eng {

void Show::update(float t) {
    target_->setVisible(true);
}
ActionInstant* Show::reverse() const {
    return Hide::create();
}

void Hide::update(float t) {
    target_->setVisible(false);
}

void ToggleVisibility::update(float t) {
    target_->setVisible(!target_->isVisible());
}

void RemoveSelf::update(float t) {
    target_->removeFromParentAndCleanup(cleanup_);
}

void Place::update(float t) {
    target_->setPosition(position_);
}

void FlipX::update(float t) {
    if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlipX(flip_);
}

void FlipY::update(float t) {
    if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlipY(flip_);
}

// The action manager holds the running action, so the function may remove the target or stop
// every action of it while it runs.
void CallFunc::update(float t) {
    fn_();
}
void CallFuncN::update(float t) {
    fn_(target_);
}

}  // namespace eng
