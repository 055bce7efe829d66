#include "platform/ui/button.h"

#include "platform/core/time.h"
#include "platform/input/pointer.h"
#include "platform/ui/interface.h"

namespace platform {
namespace {

constexpr float SinkSeconds = 0.05F, RiseSeconds = 0.12F;
constexpr Color SunkTint{0.84F, 0.84F, 0.8F, 1};

}  // namespace

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(PointerArea);

void Button::Describe(Fields& fields) {
    Touchable::Describe(fields);
    fields.Add("pressScale", _pressScale);
    fields.Add("greys", _greys);
    fields.Add("silent", silent);
}

float Button::Depth() const {
    const auto since = static_cast<float>(Time::PreciseRealNow() - _changedAt);
    return Clamp01(_depthAtChange + (_isHeld ? since / SinkSeconds : -since / RiseSeconds));
}

void Button::SetHeld(bool isHeld) {
    // Even the briefest tap is seen to have sunk.
    _depthAtChange = isHeld ? Depth() : 1;
    // The finger came down in the frame that has just gone by, so the picture that answers it already shows the sink
    // under way rather than the button as it was.
    _changedAt = Time::PreciseRealNow() - (isHeld ? Time::RealDelta() : 0);
    _isHeld = isHeld;
}

void Button::Affect(Appearance& appearance) const {
    appearance.isGrey |= _greys && !IsInteractable();
    const float depth = Depth();
    if (depth == 0) return;
    // One that covers the screen is the ground behind a dialog, which should keep still.
    if (GetRect().Width() >= ScreenSize.x && GetRect().Height() > ScreenSize.y / 2) return;
    const float scale = Mix(1, _pressScale, depth);
    appearance.transform =
        appearance.transform * Affine{{scale, 0}, {0, scale}, GetRect().LocalBounds().Center() * (1 - scale)};
    appearance.tint = appearance.tint * Mix(Color{}, SunkTint, depth);
}

void Button::OnPress() {
    SetHeld(true);
}

void Button::OnRelease() {
    SetHeld(false);
}

void Button::OnClick() {
    Use<Interface>().onAnyClick.Raise(this);
    onClick.Raise();
}

void PointerArea::OnPress() {
    onDown.Raise(Pointer::Position());
}

void PointerArea::OnRelease() {
    onUp.Raise(Pointer::Position());
}

}  // namespace platform
