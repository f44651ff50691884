// Moves along a cubic Bezier curve from the start through two control points to an end.
#pragma once

#include "engine/actions/OffsetMove.h"

namespace eng {

struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
};

// The points of `config` are offsets from the start.
class BezierBy : public OffsetMove {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);
    BezierBy* reverse() const override;

protected:
    Vec2 offsetAt(float t) const override;
    BezierConfig config_;
};

// The points of `config` are positions in the target's parent.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    BezierTo* reverse() const override { return nullptr; }

private:
    BezierConfig absolute_;
};

}  // namespace eng
