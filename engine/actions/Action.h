// Base classes of actions: an action changes its target node over time, stepped by the
// ActionManager. Interval actions end exactly when their elapsed time reaches the duration.
#pragma once

#include "engine/base/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop() { target_ = nullptr; }
    virtual void step(float dt) = 0;
    // Progress from 0 (start) to 1 (end); the value actions apply to their target.
    virtual void update(float t) {}
    virtual bool isDone() const { return true; }

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }

protected:
    float duration_ = 0;
};

// An action over `duration` seconds; the first step after starting already advances time, so an
// action of 0.5 s run at frame N with 1/60 s steps finishes at frame N + 30.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }

protected:
    bool initWithDuration(float d);
    double elapsed_ = 0;
};

// An action with no duration: applied once, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void step(float dt) override { update(1); }
    bool isDone() const override { return true; }
};

}  // namespace eng
