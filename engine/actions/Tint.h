// Colour changes: to a colour, or by signed amounts per channel (clamped to 0..255).
#pragma once

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace eng {

// A tint runs from the colour read at the start to an end colour; TintBy derives from TintTo so
// that only the end has to be worked out, from that colour plus its deltas.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b) {
        return create(duration, Color3B(r, g, b));
    }
    bool init(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Floats rather than bytes, so that TintBy can hold an end such as -50 or 300.
    float from_[3] = {255, 255, 255}, to_[3] = {255, 255, 255};
};

class TintBy : public TintTo {
public:
    static TintBy* create(float duration, int16_t dr, int16_t dg, int16_t db);
    bool init(float duration, int16_t dr, int16_t dg, int16_t db);
    void startWithTarget(Node* target) override;
    TintBy* reverse() const override;

private:
    int16_t delta_[3] = {0, 0, 0};
};

}  // namespace eng
