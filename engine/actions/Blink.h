// Blinks the target: hidden for the first half of each of `times` slices, shown for the second;
// the visibility the target had is restored when the blinking ends or stops.
#pragma once

#include "engine/actions/Action.h"

namespace eng {

class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned times);

    bool init(float duration, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Blink* reverse() const override { return create(duration_, times_); }

private:
    unsigned times_ = 1;
    bool originalVisible_ = true;
};

}  // namespace eng
