// Easings: an interval action played through an easing curve (see EaseCurves.h). Each lands
// exactly on the wrapped action's start at t = 0 and on its end at t = 1.
#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/EaseCurves.h"

namespace eng {

class ActionEase : public ActionInterval {
public:
    // A curve with its parameter (period or rate; unused by most curves).
    using Curve = float (*)(float t, float param);

    // `mirror` is the curve that plays this one backwards, used by reverse().
    bool init(ActionInterval* inner, Curve curve, Curve mirror, float param);
    ActionInterval* getInnerAction() const { return inner_.get(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // The wrapped action reversed, under the mirrored curve.
    ActionInterval* reverse() const override;

private:
    RefPtr<ActionInterval> inner_;
    Curve curve_ = nullptr, mirror_ = nullptr;
    float param_ = 0;
};

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
};

class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(ActionInterval* action);
};

class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);
};

class EaseExponentialInOut : public ActionEase {
public:
    static EaseExponentialInOut* create(ActionInterval* action);
};

class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
};

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
};

class EaseBounceIn : public ActionEase {
public:
    static EaseBounceIn* create(ActionInterval* action);
};

class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
};

class EaseBounceInOut : public ActionEase {
public:
    static EaseBounceInOut* create(ActionInterval* action);
};

// Elastic curves swing around their end (out) or start (in); `period` is the swing length.
class EaseElasticIn : public ActionEase {
public:
    static EaseElasticIn* create(ActionInterval* action,
                                 float period = easing::kDefaultElasticPeriod);
};

class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* action,
                                  float period = easing::kDefaultElasticPeriod);
};

class EaseElasticInOut : public ActionEase {
public:
    static EaseElasticInOut* create(ActionInterval* action,
                                    float period = easing::kDefaultElasticPeriod);
};

// Power curves of a rate: EaseIn t^rate, EaseOut t^(1/rate), EaseInOut both halves.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
};

class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
};

class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
};

}  // namespace eng
