// Opacity changes from the opacity the target has when the action starts.
#pragma once

#include <cstdint>

#include "engine/actions/Action.h"

namespace eng {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float from_ = 255, to_ = 255;
};

// To full opacity; played backwards it is a FadeOut.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
    FadeTo* reverse() const override;
};

// To transparent; played backwards it is a FadeIn.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
    FadeTo* reverse() const override { return FadeIn::create(duration_); }
};

}  // namespace eng
