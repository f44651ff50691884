// Blink: visibility by slice.
#include "engine/actions/Blink.h"

#include <cmath>

#include "engine/nodes/Node.h"

namespace eng {

Blink* Blink::create(float duration, unsigned times) {
    return createAction<Blink>(duration, times);
}

bool Blink::init(float duration, unsigned times) {
    times_ = times;
    return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::stop() {
    // The base stop() clears target_, so a second call changes nothing.
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    // The end needs its own case: t = 1 gives a whole number of slices with fraction 0, which
    // would leave the target hidden.
    if (t >= 1 || times_ == 0) {
        target_->setVisible(originalVisible_);
        return;
    }
    // With 4 times, t = 0.3 gives 1.2 and hides the target, while t = 0.4 gives 1.6 and shows it.
    double slices = double(t) * times_;
    target_->setVisible(slices - std::floor(slices) >= 0.5);
}

}  // namespace eng
