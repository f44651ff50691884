// Base classes of actions: an action changes its target node over time, stepped by the
// ActionManager. Interval actions end exactly when their elapsed time reaches the duration.
#pragma once

#include <utility>

#include "engine/base/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    // Detaches the action from its target; a stopped action changes nothing any more.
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

    // Brings the action to `time` seconds after its start. Sequences and repeats place their
    // parts with it in double precision, so that part boundaries fall on the exact frame.
    virtual void advanceTo(double time);
    // The action played backwards (autoreleased), or null where that has no natural meaning.
    virtual FiniteTimeAction* reverse() const { return nullptr; }

protected:
    float duration_ = 0;
};

// An action over `duration` seconds; the first step after starting already advances time, so an
// action of 0.5 s run at frame N with 1/60 s steps finishes at frame N + 29 (its 30th step).
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }
    ActionInterval* reverse() const override { return nullptr; }

protected:
    bool initWithDuration(float d);
    double elapsed_ = 0;
};

// An action with no duration: applied once, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void step(float dt) override { update(1); }
    bool isDone() const override { return true; }
    ActionInstant* reverse() const override { return nullptr; }
};

// Makes T through its init() and autoreleases it, the way every create() of an action does.
template <class T, class... Args>
T* createAction(Args&&... args) {
    T* a = new T();
    if (!a->init(std::forward<Args>(args)...)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

}  // namespace eng
