/*
 * Wraps properties of interface elements in tweens, by handing TweenTo a getter, a setter and an
 * end value. Plain members go through TweenMember; values behind accessors are written through
 * their setters. Each tween has the element as its target, which matters because the callbacks
 * hold references into it.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"

namespace platform {
namespace {

/// `value` is a member of `target`, with which the tween ends.
template <class T>
Tween TweenMember(const Owner* owner, const Owner& target, T& value, T to, float duration) {
    // Both callbacks capture `value` by reference, so it has to be a member of `target` and not a
    // local or a temporary.
    return TweenTo(
               owner, [&value] { return value; }, [&value](T now) { value = now; }, to, duration)
        .SetTarget(&target);
}

// Reads the position afresh on each step and replaces a single coordinate, so tweens of x and y
// can run together on one rect without undoing each other.
Tween TweenAnchoredAxis(const Owner* owner, Rect& rect, int axis, float to, float duration) {
    const auto set = [&rect, axis](float now) {
        Vec2 position = rect.AnchoredPosition();
        position[axis] = now;
        rect.SetAnchoredPosition(position);
    };
    return TweenTo(owner, [&rect, axis] { return rect.AnchoredPosition()[axis]; }, set, to, duration).SetTarget(&rect);
}

}  // namespace

Tween TweenFade(const Owner* owner, CanvasGroup& group, float alpha, float duration) {
    return TweenMember(owner, group, group.alpha, alpha, duration);
}

Tween TweenFade(const Owner* owner, Graphic& graphic, float alpha, float duration) {
    // Touches the alpha alone, whereas TweenColor writes the whole colour, alpha included; run
    // together on one graphic, the two would overwrite each other's alpha.
    return TweenMember(owner, graphic, graphic.color.a, alpha, duration);
}

Tween TweenColor(const Owner* owner, Graphic& graphic, Color to, float duration) {
    return TweenMember(owner, graphic, graphic.color, to, duration);
}

Tween TweenFill(const Owner* owner, Image& image, float amount, float duration) {
    return TweenMember(owner, image, image.fillAmount, amount, duration);
}

Tween TweenSlider(const Owner* owner, Slider& slider, float value, float duration) {
    // Goes through SetValue, so the slider handles each step as it does any other change made that
    // way.
    const auto set = [&slider](float now) { slider.SetValue(now); };
    return TweenTo(owner, [&slider] { return slider.Value(); }, set, value, duration).SetTarget(&slider);
}

Tween TweenAnchoredPosition(const Owner* owner, Rect& rect, Vec2 to, float duration) {
    const auto set = [&rect](Vec2 now) { rect.SetAnchoredPosition(now); };
    return TweenTo(owner, [&rect] { return rect.AnchoredPosition(); }, set, to, duration).SetTarget(&rect);
}

Tween TweenAnchoredX(const Owner* owner, Rect& rect, float x, float duration) {
    return TweenAnchoredAxis(owner, rect, 0, x, duration);
}

Tween TweenAnchoredY(const Owner* owner, Rect& rect, float y, float duration) {
    return TweenAnchoredAxis(owner, rect, 1, y, duration);
}

Tween TweenSize(const Owner* owner, Rect& rect, Vec2 to, float duration) {
    const auto set = [&rect](Vec2 now) { rect.SetSize(now); };
    return TweenTo(owner, [&rect] { return rect.Size(); }, set, to, duration).SetTarget(&rect);
}

}  // namespace platform
