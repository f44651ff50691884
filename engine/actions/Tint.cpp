// TintTo and TintBy.
#include "engine/actions/Tint.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Lerp.h"
#include "engine/nodes/Node.h"

namespace eng {
namespace {
// Colours are blended per channel as floats and become bytes only when written. The clamp comes
// before the conversion, since an overshooting easing or a TintBy sum may leave the byte range.
// TintBy only sets the end values at the start and shares TintTo's update.
uint8_t channel(float from, float to, float t) {
    return static_cast<uint8_t>(std::lround(std::clamp(lerp(from, to, t), 0.0f, 255.0f)));
}
}  // namespace

TintTo* TintTo::create(float duration, const Color3B& color) {
    return createAction<TintTo>(duration, color);
}

bool TintTo::init(float duration, const Color3B& color) {
    to_[0] = color.r, to_[1] = color.g, to_[2] = color.b;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const Color3B& c = target->getColor();
    from_[0] = c.r, from_[1] = c.g, from_[2] = c.b;
}

void TintTo::update(float t) {
    target_->setColor(
        {channel(from_[0], to_[0], t), channel(from_[1], to_[1], t), channel(from_[2], to_[2], t)});
}

TintBy* TintBy::create(float duration, int16_t dr, int16_t dg, int16_t db) {
    return createAction<TintBy>(duration, dr, dg, db);
}

bool TintBy::init(float duration, int16_t dr, int16_t dg, int16_t db) {
    delta_[0] = dr, delta_[1] = dg, delta_[2] = db;
    return initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
    TintTo::startWithTarget(target);
    // The end is kept unclamped: 200 plus 100 gives 300, so under linear progress the channel
    // reaches 255 at t = 0.55 and stays there.
    for (int i = 0; i < 3; ++i) to_[i] = from_[i] + delta_[i];
}

TintBy* TintBy::reverse() const {
    return create(duration_, int16_t(-delta_[0]), int16_t(-delta_[1]), int16_t(-delta_[2]));
}

}  // namespace eng
