/*
 * Implements a switch in two parts: SettingButton keeps the state and takes the clicks, while
 * SlidingButtonView animates the knob and its colour. SetOn announces a change, blocks the button
 * and hands down a callback that unblocks it once the slide completes.
 */
#include "shell/ui/settings/setting_button.h"

#include "platform/ui/ui.h"

namespace game::ui {

REGISTER_COMPONENT(SlidingButtonView);
REGISTER_COMPONENT(SettingButton);

void SlidingButtonView::Describe(Fields& fields) {
    fields.Child("sliderImage", sliderImage);
    fields.Require("enabledColor", enabledColor);
    fields.Require("disabledColor", disabledColor);
    fields.Add("transitionDuration", transitionDuration);
}

void SlidingButtonView::Slide(bool isOn, Callback<> onComplete) {
    KillTweens(this);
    TweenColor(this, *sliderImage, isOn ? enabledColor : disabledColor, transitionDuration).RealTime();
    const float halfSize = Rect::Of(GetObject()).Width() / 2;
    const Rect& knob = sliderImage->GetRect();
    // For a button 100 wide, on gives a left offset of 50 and a right one of 0, and off gives 0
    // and -50. The vertical offsets keep their values.
    PlaySlideAnimation({isOn ? halfSize : 0, knob.OffsetMin().y}, {isOn ? 0 : -halfSize, knob.OffsetMax().y},
                       std::move(onComplete));
}

void SlidingButtonView::PlaySlideAnimation(Vec2 targetMinOffset, Vec2 targetMaxOffset, Callback<> onComplete) {
    Rect& knob = sliderImage->GetRect();
    // The start offsets are copied when the lambda is made, so the knob moves from wherever it
    // stands now.
    const auto slide = [=, &knob, min = knob.OffsetMin(), max = knob.OffsetMax()](float t) {
        knob.SetOffsets(Mix(min, targetMinOffset, t), Mix(max, targetMaxOffset, t));
    };
    TweenValue(this, 0.0F, 1, transitionDuration, slide).SetTarget(&knob).RealTime().OnComplete(std::move(onComplete));
}

void SettingButton::Describe(Fields& fields) {
    fields.Child("slidingButtonView", slidingButtonView);
}

void SettingButton::OnCreate() {
    Get<Button>()->onClick.Listen(this, &SettingButton::ButtonClick);
}

void SettingButton::SetOn(bool isOn) {
    // _isOn starts false, so a first SetOn(false) raises nothing, yet the slide below still runs
    // and puts knob and colour in place.
    if (isOn != _isOn) onValueChanged.Raise(isOn);
    _isOn = isOn;
    Get<Button>()->SetInteractable(false);
    const Callback<> release(this, [this] { Get<Button>()->SetInteractable(true); });
    if (isOn) {
        slidingButtonView->Enable(release);
    } else {
        slidingButtonView->Disable(release);
    }
}

}  // namespace game::ui
