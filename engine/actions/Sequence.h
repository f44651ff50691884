// Actions played one after another; the whole ends when the sum of their durations is reached.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Timeline.h"

namespace eng {

class Sequence : public ActionInterval {
public:
    // Null when a part is null (a failed create or a reverse that does not exist).
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);

    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void advanceTo(double time) override;
    // Under an easing; parts that have completed stay completed if the time moves back.
    void update(float t) override { advanceTo(double(t) * duration_); }
    Sequence* reverse() const override;

private:
    Timeline timeline_;
};

}  // namespace eng
