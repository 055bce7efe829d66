/*
 * Declares ready-made tweens for an element's alpha, colour, fill, slider value, position and
 * size, each given the value to end at.
 */
#pragma once

// Each takes the element as its target.

#include "platform/tween/tween.h"

namespace platform {

// Declared only, as references need no more; a caller that passes an element includes its header.
class CanvasGroup;
class Graphic;
class Image;
class Rect;
class Slider;

Tween TweenFade(const Owner* owner, CanvasGroup& group, float alpha, float duration);
Tween TweenFade(const Owner* owner, Graphic& graphic, float alpha, float duration);
Tween TweenColor(const Owner* owner, Graphic& graphic, Color to, float duration);
Tween TweenFill(const Owner* owner, Image& image, float amount, float duration);
Tween TweenSlider(const Owner* owner, Slider& slider, float value, float duration);
Tween TweenAnchoredPosition(const Owner* owner, Rect& rect, Vec2 to, float duration);
// Leaves y as it is, so it can run beside TweenAnchoredY, but not beside TweenAnchoredPosition,
// which writes both.
Tween TweenAnchoredX(const Owner* owner, Rect& rect, float x, float duration);
Tween TweenAnchoredY(const Owner* owner, Rect& rect, float y, float duration);
Tween TweenSize(const Owner* owner, Rect& rect, Vec2 to, float duration);

}  // namespace platform
