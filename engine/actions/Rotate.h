// Rotation (degrees, clockwise) to an angle or by an angle.
#pragma once

#include "engine/actions/Action.h"

namespace eng {

// Like the classic engines: the start is taken modulo one turn and the difference corrected
// once by a turn, so a target within a turn takes the short way round, while a large target
// (3600) still spins (nine turns from 0 for 3600), round after round when repeated.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    bool init(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float angle_ = 0, start_ = 0, diff_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float delta);
    bool init(float duration, float delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* reverse() const override { return create(duration_, -delta_); }

private:
    float delta_ = 0, start_ = 0;
};

}  // namespace eng
