// The easing formulas, computed in double and pinned at both ends.
#include "engine/actions/EaseCurves.h"

#include <cmath>

namespace eng {
namespace easing {
namespace {
constexpr double kPi = 3.14159265358979323846;
// How far back curves swing past their ends (about 10 percent).
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;

// Rounding inside a formula must not keep an action from starting or landing exactly.
float pinned(float t, double value) {
    // Some formulas miss their ends: exponentialIn computes 2^-10, about 0.001, at t = 0, and this
    // turns it into 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return static_cast<float>(value);
}

// Four parabolas of the same steepness, each reaching 1 at its edges so that they join without a
// jump. The last three dip to 0.75, 0.9375 and 0.984375, which makes each bounce smaller than the
// one before.
double bounce(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

// The in-curve of an elastic at u = t - 1 (u <= 0): a growing oscillation.
double elasticRise(double u, double period) {
    // At u = 0 the sine is -1 and the result is exactly 1; at u = -1 the swing has shrunk to about
    // 0.001. The period is a divisor and must not be 0.
    return -std::pow(2, 10 * u) * std::sin((u - period / 4) * 2 * kPi / period);
}
}  // namespace

float sineIn(float t) {
    return pinned(t, 1 - std::cos(t * kPi / 2));
}
float sineOut(float t) {
    return pinned(t, std::sin(t * kPi / 2));
}
float sineInOut(float t) {
    return pinned(t, -0.5 * (std::cos(kPi * t) - 1));
}

float exponentialIn(float t) {
    return pinned(t, std::pow(2, 10 * (t - 1.0)));
}
float exponentialOut(float t) {
    return pinned(t, 1 - std::pow(2, -10.0 * t));
}
float exponentialInOut(float t) {
    double u = 2.0 * t;
    // Both halves give 0.5 at u = 1, so the curve is continuous in the middle.
    return pinned(t,
                  u < 1 ? 0.5 * std::pow(2, 10 * (u - 1)) : 0.5 * (2 - std::pow(2, -10 * (u - 1))));
}

float elasticIn(float t, float period) {
    return pinned(t, elasticRise(t - 1.0, period));
}
float elasticOut(float t, float period) {
    // This is 1 - elasticIn(1 - t), since (1 - t) - 1 is -t.
    return pinned(t, 1 - elasticRise(-double(t), period));
}
float elasticInOut(float t, float period) {
    // Here u runs from -1 to 1; the second half passes -u, which keeps the argument of elasticRise
    // at or below 0.
    double u = 2.0 * t - 1;
    return pinned(t, u < 0 ? 0.5 * elasticRise(u, period) : 1 - 0.5 * elasticRise(-u, period));
}

float backIn(float t) {
    // The result is negative early on, about -0.088 at t = 0.5, so the action first moves back
    // behind its start.
    return pinned(t, double(t) * t * ((kBack + 1) * t - kBack));
}
float backOut(float t) {
    double u = t - 1.0;
    return pinned(t, u * u * ((kBack + 1) * u + kBack) + 1);
}
float backInOut(float t) {
    double u = 2.0 * t;
    if (u < 1) return pinned(t, 0.5 * u * u * ((kBackInOut + 1) * u - kBackInOut));
    // Shifts the second half to run from -1 to 0, where it starts at 0.5 and meets the first half.
    u -= 2;
    return pinned(t, 0.5 * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2));
}

float bounceIn(float t) {
    return pinned(t, 1 - bounce(1.0 - t));
}
float bounceOut(float t) {
    return pinned(t, bounce(t));
}
float bounceInOut(float t) {
    double u = 2.0 * t;
    // The first half is bounceIn and the second bounceOut, each squeezed to half the time and half
    // the height.
    return pinned(t, u < 1 ? 0.5 * (1 - bounce(1 - u)) : 0.5 * bounce(u - 1) + 0.5);
}

float rateIn(float t, float rate) {
    return pinned(t, std::pow(double(t), rate));
}
float rateOut(float t, float rate) {
    return pinned(t, std::pow(double(t), 1.0 / rate));
}
float rateInOut(float t, float rate) {
    double u = 2.0 * t;
    // The second half mirrors the first: with rate 2, t = 0.25 gives 0.125 and t = 0.75 gives
    // 0.875.
    return pinned(t, u < 1 ? 0.5 * std::pow(u, rate) : 1 - 0.5 * std::pow(2 - u, rate));
}

}  // namespace easing
}  // namespace eng
