// The thrown flight's curve.
#include "board/ParabolaTo.h"

#include <cmath>

#include "engine/actions/Actions.h"

// Builds an eased Bezier flight whose two control points are lifted over the start and which ends
// exactly at `to`.
eng::ActionInterval* ParabolaTo::create(float duration, const eng::Vec2& from, const eng::Vec2& to,
                                        float height, float angleDegrees) {
    const float lift = std::cos(angleDegrees * float(M_PI) / 180);
    auto control = [&](float share) {
        float x = from.x + (to.x - from.x) * share;
        // From (0,0) to (100,0) with height 50 and 60 degrees, lift is 0.5: the controls are (25,
        // 62.5) and (50, 75).
        return eng::Vec2(x, from.y + height + lift * x);
    };
    eng::BezierConfig path;
    path.controlPoint_1 = control(0.25f);
    path.controlPoint_2 = control(0.5f);
    path.endPosition = to;
    return eng::EaseInOut::create(eng::BezierTo::create(duration, path), 0.5f);
}
