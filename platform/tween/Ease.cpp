/*
 * Computes easing curves from three accelerating base curves: an Out form is its base turned about
 * the centre, 1 - in(1 - t), and an InOut form joins two half-size copies at t = 0.5.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kHalfPi = std::numbers::pi_v<float> / 2;

// With InQuad, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float InOut(float t, float (*in)(float)) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }
float InSine(float t) { return 1 - std::cos(t * kHalfPi); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
}  // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return 1 - InSine(1 - t);
        case Ease::InOutSine: return InOut(t, InSine);
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return 1 - InQuad(1 - t);
        case Ease::InOutQuad: return InOut(t, InQuad);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return 1 - InCubic(1 - t);
        case Ease::InOutCubic: return InOut(t, InCubic);
    }
    return t;
}

}  // namespace engine
