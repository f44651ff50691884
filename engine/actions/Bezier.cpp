// BezierBy and BezierTo.
#include "engine/actions/Bezier.h"

namespace eng {
namespace {
float bezierAt(float a, float b, float c, float d, float t) {
    float u = 1 - t;
    // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}
}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return createAction<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config) {
    config_ = config;
    return initWithDuration(duration);
}

Vec2 BezierBy::offsetAt(float t) const {
    // The curve begins at offset 0, so its first point is 0 on both axes.
    const BezierConfig& c = config_;
    return {bezierAt(0, c.controlPoint_1.x, c.controlPoint_2.x, c.endPosition.x, t),
            bezierAt(0, c.controlPoint_1.y, c.controlPoint_2.y, c.endPosition.y, t)};
}

BezierBy* BezierBy::reverse() const {
    // The same curve walked from its end: the control points swap, seen from the end.
    const BezierConfig& c = config_;
    // For an end of (100, 0) with control points (20, 50) and (80, 50), the reverse has the end
    // (-100, 0) and control points (-20, 50) and (-80, 50).
    return create(duration_, {c.endPosition * -1, c.controlPoint_2 - c.endPosition,
                              c.controlPoint_1 - c.endPosition});
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return createAction<BezierTo>(duration, config);
}

bool BezierTo::init(float duration, const BezierConfig& config) {
    // The positions are kept apart from config_, which each start overwrites with offsets, so the
    // action can run again from another place.
    absolute_ = config;
    return BezierBy::init(duration, config);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // From a start at (10, 10), an end position of (110, 10) becomes the offset (100, 0).
    config_ = {absolute_.endPosition - start_, absolute_.controlPoint_1 - start_,
               absolute_.controlPoint_2 - start_};
    setEnd(absolute_.endPosition);
}

}  // namespace eng
