// Instant actions: visibility, removal, placement, flips and callbacks, applied on their step.
#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace eng {

class Show : public ActionInstant {
public:
    static Show* create() { return createAction<Show>(); }
    bool init() { return true; }
    void update(float t) override;
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create() { return createAction<Hide>(); }
    bool init() { return true; }
    void update(float t) override;
    ActionInstant* reverse() const override { return Show::create(); }
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create() { return createAction<ToggleVisibility>(); }
    bool init() { return true; }
    void update(float t) override;
    ToggleVisibility* reverse() const override { return create(); }
};

// Removes the target from its parent; with cleanup (the default) its actions and timers stop,
// so nothing after it in a sequence runs.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true) { return createAction<RemoveSelf>(cleanup); }
    bool init(bool cleanup) {
        cleanup_ = cleanup;
        return true;
    }
    void update(float t) override;

private:
    bool cleanup_ = true;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position) { return createAction<Place>(position); }
    bool init(const Vec2& position) {
        position_ = position;
        return true;
    }
    void update(float t) override;

private:
    Vec2 position_;
};

// Flips a Sprite target; other nodes are left as they are.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flip) { return createAction<FlipX>(flip); }
    bool init(bool flip) {
        flip_ = flip;
        return true;
    }
    void update(float t) override;
    FlipX* reverse() const override { return create(!flip_); }

private:
    bool flip_ = false;
};

class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flip) { return createAction<FlipY>(flip); }
    bool init(bool flip) {
        flip_ = flip;
        return true;
    }
    void update(float t) override;
    FlipY* reverse() const override { return create(!flip_); }

private:
    bool flip_ = false;
};

// Calls a function; it may remove the target or stop its actions, which ends the sequence
// around it. Played backwards it calls the same function.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn) {
        return createAction<CallFunc>(std::move(fn));
    }
    bool init(std::function<void()> fn) {
        fn_ = std::move(fn);
        return bool(fn_);
    }
    void update(float t) override;
    CallFunc* reverse() const override { return create(fn_); }

private:
    std::function<void()> fn_;
};

// Calls a function with the target node.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn) {
        return createAction<CallFuncN>(std::move(fn));
    }
    bool init(std::function<void(Node*)> fn) {
        fn_ = std::move(fn);
        return bool(fn_);
    }
    void update(float t) override;
    CallFuncN* reverse() const override { return create(fn_); }

private:
    std::function<void(Node*)> fn_;
};

}  // namespace eng
