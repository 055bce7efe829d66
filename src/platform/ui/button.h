#pragma once

#include "platform/core/signal.h"
#include "platform/ui/element.h"

namespace platform {

/// Sinks and darkens while it is held, is grey while it is not interactable, and clicks when it is let go.
class Button final : public Touchable {
public:
    void Describe(Fields& fields) override;
    void Affect(Appearance& appearance) const override;
    void OnPress() override;
    void OnRelease() override;
    void OnClick() override;

    Signal<> onClick;
    /// Marks a button for which the listeners of Interface::onAnyClick should make no sound.
    bool silent = false;

private:
    void SetHeld(bool isHeld);
    /// 0 at rest and 1 when fully sunk.
    float Depth() const;

    float _pressScale = 0.94F;
    bool _greys = true;
    bool _isHeld = false;
    float _depthAtChange = 0;
    double _changedAt = 0;
};

/// Reports the raw touches on its rectangle.
class PointerArea final : public Touchable {
public:
    void OnPress() override;
    void OnRelease() override;
    bool TakesDrag(Vec2) const override { return onDrag.HasListeners(); }
    void OnDrag(Vec2 delta) override { onDrag.Raise(delta); }

    /// With the position, in canvas units.
    Signal<Vec2> onDown, onUp;
    /// With the movement since the last frame.
    Signal<Vec2> onDrag;
};

}  // namespace platform
