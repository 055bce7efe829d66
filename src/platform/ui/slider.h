#pragma once

#include "platform/core/signal.h"
#include "platform/ui/image.h"

namespace platform {

/// A value between two ends, shown by a filled image, a handle or both. One that is not interactable is a bar.
class Slider final : public Touchable {
public:
    void Describe(Fields& fields) override;
    bool Catches(Vec2 point) const override { return IsInteractable() && Touchable::Catches(point); }
    void OnPress() override { FollowPointer(); }
    bool TakesDrag(Vec2) const override { return true; }
    void OnDrag(Vec2) override { FollowPointer(); }

    float Value() const { return _value; }
    /// Clamped to the range. Raises onValueChanged if the value changes.
    void SetValue(float value);
    void SetValueSilently(float value);

    Signal<float> onValueChanged;

private:
    void OnCreate() override;
    void FollowPointer();

    Ref<Image> _fill;
    /// Travels from the left edge of its parent to the right one.
    Ref<Rect> _handle;
    float _value = 0, _min = 0, _max = 1;
    bool _hasAuthoredValue = false;
};

}  // namespace platform
