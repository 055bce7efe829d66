/*
 * Sets an image's fill amount, either at once or through a tween.
 */
#include "shell/util/fill_item.h"

#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"

namespace game::util {

REGISTER_COMPONENT(FillItem);

void FillItem::Describe(Fields& fields) {
    fields.Child("fillImage", fillImage);
    fields.Add("startFillAmount", startFillAmount);
}

void FillItem::OnCreate() {
    fillImage->fillAmount = startFillAmount;
}

void FillItem::Fill(float value, float duration, float delay) {
    // Both must be absent to skip the tween: with duration 0 and delay 2 the bar still waits, then
    // jumps to its value.
    if (duration <= 0 && delay <= 0) {
        fillImage->fillAmount = value;
        return;
    }
    // A tween without length would not wait for its delay.
    TweenFill(this, *fillImage, value, std::max(duration, std::numeric_limits<float>::epsilon())).SetDelay(delay);
}

}  // namespace game::util
