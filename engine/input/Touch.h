// A touch in design points, as the touch dispatcher hands it to its delegates.
#pragma once

#include "engine/base/Types.h"

namespace eng {

class Touch {
public:
    Touch(int id, const Vec2& location) : id_(id), prev_(location), loc_(location) {}
    int getID() const { return id_; }
    Vec2 getLocation() const { return loc_; }
    Vec2 getPreviousLocation() const { return prev_; }
    void moveTo(const Vec2& p) {
        prev_ = loc_;
        loc_ = p;
    }

private:
    int id_;
    Vec2 prev_, loc_;
};

// Passed along with a touch; delegates in this game never look inside it.
class Event {};

}  // namespace eng
