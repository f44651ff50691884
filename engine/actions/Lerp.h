// Steps between two values for actions that must land exactly on their end value.
#pragma once

#include "engine/base/Types.h"

namespace eng {

// At t = 1 the result is `to` itself: from + (to - from) * 1 can miss it by a rounding step.
inline float lerp(float from, float to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

inline Vec2 lerp(const Vec2& from, const Vec2& to, float t) {
    return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)};
}

}  // namespace eng
