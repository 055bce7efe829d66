#pragma once

#include "shell/game.h"

namespace platform {
class Image;
}

namespace game::ui {

/// The look of a switch: a knob that covers its right half when on and its left half when off.
class SlidingButtonView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Enable(Callback<> onComplete) { Slide(true, std::move(onComplete)); }
    void Disable(Callback<> onComplete) { Slide(false, std::move(onComplete)); }

private:
    void Slide(bool isOn, Callback<> onComplete);
    void PlaySlideAnimation(Vec2 targetMinOffset, Vec2 targetMaxOffset, Callback<> onComplete);

    Ref<Image> sliderImage;
    Color enabledColor;
    Color disabledColor;
    float transitionDuration = 0.15F;
};

/// A switch on a button. It takes no tap while its knob slides.
class SettingButton final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);

    /// Before the new state is stored.
    Signal<bool> onValueChanged;

private:
    void OnCreate() override;
    void ButtonClick() { SetOn(!_isOn); }

    Ref<SlidingButtonView> slidingButtonView;

    bool _isOn = false;
};

}  // namespace game::ui
