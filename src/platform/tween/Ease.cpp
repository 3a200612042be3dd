#include "platform/tween/Ease.h"

#include "platform/math/Math.h"

namespace twofold {
namespace {

// Each family is given by its "in" curve; "out" mirrors it and "in-out" joins the two.
using Curve = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * PI / 2);
}

template <int Exponent>
float Power(float t) {
    float result = t;
    for (int i = 1; i < Exponent; ++i) result *= t;
    return result;
}

float Exponential(float t) {
    return std::exp2(10 * (t - 1));
}

float Circular(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Elastic(float t) {
    constexpr float PERIOD = 0.3f;
    return Exponential(t) * std::cos((t - 1) * 2 * PI / PERIOD);
}

float Back(float t) {
    constexpr float TEN_PERCENT_OVERSHOOT = 1.70158f;
    return t * t * ((TEN_PERCENT_OVERSHOOT + 1) * t - TEN_PERCENT_OVERSHOOT);
}

// Four arcs of one parabola, each half as wide as the next; the last is cut at its top.
float Bounce(float t) {
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float top, float halfWidth) { return halfWidth * halfWidth - (x - top) * (x - top); };
    return std::max({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

constexpr Curve FAMILIES[] = {Sine,        Power<2>, Power<3>, Power<4>, Power<5>,
                              Exponential, Circular, Elastic,  Back,     Bounce};

float Shaped(Curve in, int variant, float t) {
    if (variant == 0) return in(t);
    if (variant == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    // A flash is a single stroke: one straight ramp, or a quadratic one for its three variants.
    if (t == 0 || t == 1 || ease == Ease::Linear || ease == Ease::Flash) return t;
    if (ease >= Ease::InFlash && ease <= Ease::InOutFlash) {
        return Shaped(Power<2>, static_cast<int>(ease) - static_cast<int>(Ease::InFlash), t);
    }
    if (ease < Ease::InSine || ease > Ease::InOutBounce) ease = Ease::OutQuad;
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    return Shaped(FAMILIES[index / 3], index % 3, t);
}

}  // namespace twofold
