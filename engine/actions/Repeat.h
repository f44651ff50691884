// Repeats an action a number of times, or without end; each round restarts it from the state
// the previous round left, and time that overshoots a round carries into the next.
#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Timeline.h"

namespace eng {

class Repeat : public ActionInterval {
public:
    // Ends after `times` rounds, at `times` x the action's duration.
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    bool init(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void advanceTo(double time) override;
    void update(float t) override { advanceTo(double(t) * duration_); }
    Repeat* reverse() const override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 0;
    Timeline timeline_;
};

// Never done; keeps its phase exactly however many rounds have passed.
class RepeatForever : public Action {
public:
    // Null (and logged) for an action without duration, which would repeat endlessly in a step.
    static RepeatForever* create(ActionInterval* action);

    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
    Timeline timeline_;
    double elapsed_ = 0;
};

}  // namespace eng
