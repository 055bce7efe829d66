/*
 * Shows one balance as a number that moves only through Fill. Fill reads the shared variable and
 * either writes the number at once or starts a tween, whose steps pass through Count to add the
 * sound.
 */
#include "shell/ui/currency/currency_view_item.h"

#include "platform/services/localization.h"
#include "platform/ui/text.h"
#include "shell/audio/sound_manager.h"

namespace game::ui {

REGISTER_COMPONENT(CurrencyViewItem);

void CurrencyViewItem::Describe(Fields& fields) {
    fields.Require("currencyVariable", currencyVariable);
    fields.Child("currencyValueText", currencyValueText);
    fields.Child("flowTarget", flowTarget);
    fields.Add("fillSound", fillSound);
}

void CurrencyViewItem::Init() {
    Fill(true);
}

void CurrencyViewItem::Fill(bool isInstant, float duration, float fillDelay) {
    // The new balance is stored before the count begins. With 100 stored and 150 in the variable
    // it counts from 100, and the next call starts from 150 even if this count was cut short at
    // 120.
    const int from = std::exchange(_lastCurrencyValue, currencyVariable->Get());
    // A count still under way would end on the balance it was counting to.
    _tween.Kill();
    if (isInstant) return ShowValue(_lastCurrencyValue);

    _lastSoundTime = Time::PreciseRealNow();
    _tween = TweenValue(this, from, _lastCurrencyValue, duration, [this](int value) { Count(value); })
                 .SetDelay(fillDelay)
                 .RealTime();
}

void CurrencyViewItem::Count(int value) {
    // Keeps the sounds more than 0.1 seconds of real time apart, however often the tween steps.
    if (!fillSound.empty() && Time::PreciseRealNow() - _lastSoundTime > SoundPlayInterval) {
        audio::SoundManager::PlaySoundEffect(fillSound);
        _lastSoundTime = Time::PreciseRealNow();
    }
    ShowValue(value);
}

void CurrencyViewItem::ShowValue(int value) {
    currencyValueText->SetNumber(value);
}

}  // namespace game::ui
