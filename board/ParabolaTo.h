// A thrown flight: a cubic Bezier from one point to another that rises `height` over the
// start, eased in and out.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

class ParabolaTo {
public:
    // Control points at a quarter and at half of the way across, each `height` plus
    // cos(angleDegrees) times its own x above the start.
    static eng::ActionInterval* create(float duration, const eng::Vec2& from, const eng::Vec2& to,
                                       float height, float angleDegrees);
};
