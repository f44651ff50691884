// Waits: an interval that changes nothing, for pauses inside sequences.
#pragma once

#include "engine/actions/Action.h"

namespace eng {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration) { return createAction<DelayTime>(duration); }
    bool init(float duration) { return initWithDuration(duration); }
    DelayTime* reverse() const override { return create(duration_); }
};

}  // namespace eng
