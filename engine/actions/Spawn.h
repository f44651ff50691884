// Actions played together from the same start; the whole ends when its longest part ends.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"

namespace eng {

class Spawn : public ActionInterval {
public:
    // Null when a part is null.
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);

    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void advanceTo(double time) override;
    void update(float t) override { advanceTo(double(t) * duration_); }
    Spawn* reverse() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> parts_;
    std::vector<bool> running_;
};

}  // namespace eng
