/*
 * Shows energy as an amount out of the maximum, as an infinity icon, or at zero as a countdown to
 * the next point. Changes of the energy and of the infinity flag both lead to SetInfo, which picks
 * one of the three. The single handle _tick holds either the running count or the next countdown
 * call, so killing it stops whichever is active.
 */
#include "campaign/energy/energy_view.h"

#include "campaign/energy/energy_store_page.h"
#include "campaign/energy/energy_system.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/currency/currency_view.h"
#include "shell/ui/time_span_functions.h"

namespace game::energy {

REGISTER_COMPONENT(EnergyView);

namespace {

constexpr float CountSeconds = 1;
constexpr float CountDelay = 0.25F;

}  // namespace

void EnergyView::Describe(Fields& fields) {
    fields.Shared("energySystem", energySystem);
    fields.Child("infinityIcon", infinityIcon);
    fields.Child("infoValue", infoValue, "Label");
    fields.Child("button", button, "Counter");
}

void EnergyView::OnCreate() {
    button->onClick.Listen(this, &EnergyView::OnClick);
    energySystem->currentEnergy->OnChanged.Listen(this, [this](int) { SetInfo(); });
    energySystem->hasInfinityEnergy->OnChanged.Listen(this, [this](bool) { SetInfo(); });
}

void EnergyView::Show() {
    if (IsVisible()) return;
    ui::PanelManager::Get<ui::CurrencyView>()->Show();
    View().Show();
    SetInfo();
}

void EnergyView::Hide() {
    _tick.Kill();
    View().Hide();
}

void EnergyView::SetInfo() {
    // Without this, a countdown call left from zero energy would later write over the new amount.
    _tick.Kill();
    const bool isInfinite = energySystem->hasInfinityEnergy->Get();
    infinityIcon->SetActive(isInfinite);
    infoValue->GetObject().SetActive(!isInfinite);
    if (isInfinite) return;

    const int energy = energySystem->currentEnergy->Get();
    if (energy == 0) {
        WriteCountdown();
    } else {
        WriteAmount(_lastValue);
        // From 3 to 8 the text stays at 3 for a quarter of a second, then counts up for one
        // second.
        _tick = TweenValue(this, _lastValue, energy, CountSeconds, [this](int amount) {
                    WriteAmount(amount);
                }).SetDelay(CountDelay);
    }
    // Holds the target, not the number on display, so a change in the middle of a count starts
    // again from the earlier target. Zero is kept too, and the next point counts up from there.
    _lastValue = energy;
}

void EnergyView::WriteAmount(int amount) {
    infoValue->SetText(FormatText("{0}/{1}", amount, energySystem->maxEnergy->Get()));
}

void EnergyView::WriteCountdown() {
    // In whole minutes, as the store's timers are: a refill of an hour or more would otherwise read as the minutes past
    // the hour.
    // Read from the point's time, not from the remainder that the refill keeps, which it takes only once a second.
    const TimeSpan remaining = energySystem->nextGenerateTime - WallClock::Now();
    infoValue->SetText(ui::TimeSpanFunctions::GetCountdownText(remaining));
    // Each call books the next one until SetInfo or Hide kills the handle. It runs in real time
    // because the point's time is taken from the wall clock.
    _tick =
        DelayedCall(this, ui::TimeSpanFunctions::SecondsToNextTick(remaining), [this] { WriteCountdown(); }).RealTime();
}

void EnergyView::OnClick() {
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
    if (!energySystem->hasInfinityEnergy->Get()) ui::PanelManager::Get<EnergyStorePage>()->Show();
}

}  // namespace game::energy
