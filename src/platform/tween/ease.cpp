/*
 * Turns linear progress into eased progress. Eased splits an Ease into a shape and a form, and
 * derives the out and in-out forms from the one in curve that EaseIn has for each shape.
 */
#include <cmath>

#include "platform/tween/tween.h"

namespace platform {
namespace {

/// In the order of Ease, where each has an in, an out and an in-out form.
enum class Shape { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
constexpr int FormsOfAShape = 3;

// Neighbouring arcs meet at height 1 and the last one ends there: t = 1 gives 0.125 * 0.125 +
// 0.984375 = 1.
float BounceOut(float t) {
    constexpr float Width = 2.75F;
    const auto hop = [t](float middle, float floor) { return (t * Width - middle) * (t * Width - middle) + floor; };
    if (t < 1 / Width) return hop(0, 0);
    if (t < 2 / Width) return hop(1.5F, 0.75F);
    return t < 2.5F / Width ? hop(2.25F, 0.9375F) : hop(2.625F, 0.984375F);
}

float EaseIn(Shape shape, float t) {
    constexpr float Overshoot = 1.70158F;
    switch (shape) {
        case Shape::Sine: return 1 - std::cos(t * Pi / 2);
        case Shape::Quad: return t * t;
        case Shape::Cubic: return t * t * t;
        case Shape::Quart: return t * t * t * t;
        case Shape::Quint: return t * t * t * t * t;
        case Shape::Expo: return std::exp2(10 * t - 10);
        case Shape::Circ: return 1 - std::sqrt(1 - t * t);
        case Shape::Elastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75F) * 2 * Pi / 3);
        case Shape::Back: return t * t * ((Overshoot + 1) * t - Overshoot);
        case Shape::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are made exact here because some curves miss them: Expo would give 2^-10 at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // OutCubic has the value 8, so index is 7: 7 / 3 = 2 is Cubic and 7 % 3 = 1 is the out form.
    const int index = static_cast<int>(ease) - 1;
    const auto shape = static_cast<Shape>(index / FormsOfAShape);
    switch (index % FormsOfAShape) {
        case 0: return EaseIn(shape, t);
        case 1: return 1 - EaseIn(shape, 1 - t);
        default: return t < 0.5F ? EaseIn(shape, 2 * t) / 2 : 1 - EaseIn(shape, 2 - 2 * t) / 2;
    }
}

}  // namespace platform
