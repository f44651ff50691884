// Easing curves: map linear progress t in [0, 1] to eased progress. Every curve gives exactly 0
// at t = 0 and exactly 1 at t = 1; back and elastic curves leave [0, 1] in between.
#pragma once

namespace eng {
namespace easing {

constexpr float kDefaultElasticPeriod = 0.3f;

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float elasticIn(float t, float period = kDefaultElasticPeriod);
float elasticOut(float t, float period = kDefaultElasticPeriod);
float elasticInOut(float t, float period = kDefaultElasticPeriod);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
// Power curves: t^rate, t^(1/rate), and t^rate mirrored about the middle.
float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);

}  // namespace easing
}  // namespace eng
