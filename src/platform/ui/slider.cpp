/*
 * Keeps a value between two ends and shows it as a fill amount and as the handle's anchors. A
 * press or drag goes through FollowPointer to SetValue, which clamps, redraws and then tells
 * listeners.
 */
#include "platform/ui/slider.h"

#include "platform/input/pointer.h"

namespace platform {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Touchable::Describe(fields);
    std::optional<float> value;
    fields.Add("value", value);
    fields.Add("min", _min);
    fields.Add("max", _max);
    fields.Add("fill", _fill);
    fields.Add("handle", _handle);
    _value = value.value_or(_min);
    _hasAuthoredValue = value.has_value();
}

void Slider::OnCreate() {
    // Without a value of its own, a bar leaves its image to code that fills it directly.
    if (_hasAuthoredValue || _handle) SetValueSilently(_value);
}

void Slider::SetValueSilently(float value) {
    _value = Clamp(value, _min, _max);
    const float share = InverseLerp(_min, _max, _value);
    if (_fill) _fill->fillAmount = share;
    if (_handle) _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    // Compares clamped values, so dragging on past an end raises nothing more.
    if (_value != before) onValueChanged.Raise(float{_value});
}

void Slider::FollowPointer() {
    // Measured in the handle's parent, since anchors are shares of it: a quarter of the way along,
    // between ends 0 and 8, gives 2.
    const Rect& travel = _handle && _handle->Parent() ? *_handle->Parent() : GetRect();
    const float x = travel.GetObject().InverseTransformPoint(Vec3(Pointer::Position(), 0)).x;
    SetValue(Mix(_min, _max, InverseLerp(travel.LocalBounds().min.x, travel.LocalBounds().max.x, x)));
}

}  // namespace platform
