// FadeTo, FadeIn and FadeOut.
#include "engine/actions/Fade.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Lerp.h"
#include "engine/nodes/Node.h"

namespace eng {

// The target's opacity is read once, at the start, and each update writes a blend from it towards
// to_. FadeIn and FadeOut only preset that end value, 255 or 0, and share the rest.
FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAction<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    to_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // Overshooting easings may carry the value past the ends; opacity stays in 0..255.
    float v = std::clamp(lerp(from_, to_, t), 0.0f, 255.0f);
    // Rounded rather than truncated: halfway from 255 to 0 the value 127.5 becomes 128.
    target_->setOpacity(static_cast<uint8_t>(std::lround(v)));
}

FadeIn* FadeIn::create(float duration) {
    return createAction<FadeIn>(duration);
}
FadeTo* FadeIn::reverse() const {
    return FadeOut::create(duration_);
}
FadeOut* FadeOut::create(float duration) {
    return createAction<FadeOut>(duration);
}

}  // namespace eng
