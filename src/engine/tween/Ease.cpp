#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace felt::engine {
namespace {

using Curve = float (*)(float t);

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kFlashLegs = 3;

template <int kExponent>
float Power(float t) {
    return std::pow(t, static_cast<float>(kExponent));
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Exponential(float t) {
    return std::exp2(10 * (t - 1));
}

float Circular(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Exponential(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // a tenth of the way
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Seen from the end: half an arc of full height, then arcs that each are half as long as the last.
float Bounce(float t) {
    float fromTop = (1 - t) * 2.75f;
    float halfWidth = 1;
    while (fromTop > halfWidth && halfWidth > 0.125f) {
        fromTop -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - fromTop * fromTop;
}

// From InSine on, the eases come in threes: one of these curves in, out, and both.
constexpr Curve kCurves[] = {Sine,        Power<2>, Power<3>, Power<4>, Power<5>,
                             Exponential, Circular, Elastic,  Back,     Bounce};

float Shaped(Curve in, int shape, float t) {
    if (shape == 0) return in(t);
    if (shape == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Flashed(Ease ease, float t) {
    const int leg = static_cast<int>(t * kFlashLegs);
    float along = t * kFlashLegs - static_cast<float>(leg);
    if (ease != Ease::Flash) {
        along = Shaped(Power<2>, static_cast<int>(ease) - static_cast<int>(Ease::InFlash), along);
    }
    return leg % 2 == 0 ? along : 1 - along;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    if (ease < Ease::Linear || ease > Ease::InOutFlash) ease = Ease::OutQuad;
    if (ease == Ease::Linear) return t;
    if (ease >= Ease::Flash) return Flashed(ease, t);
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    return Shaped(kCurves[index / 3], index % 3, t);
}

}  // namespace felt::engine
