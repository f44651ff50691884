// Straight moves: by an offset, or to a point.
#pragma once

#include "engine/actions/OffsetMove.h"

namespace eng {

// The offset grows linearly with t and the base class adds it to the start; MoveTo only replaces
// the offset when it starts.
class MoveBy : public OffsetMove {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    MoveBy* reverse() const override;

protected:
    Vec2 offsetAt(float t) const override { return delta_ * t; }
    Vec2 delta_;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    // Null, so reversing a Sequence, Spawn or Repeat that holds a MoveTo gives null as well.
    MoveTo* reverse() const override { return nullptr; }

private:
    Vec2 position_;
};

}  // namespace eng
