/*
 * Turns a held press into a stream of small payments for the base under construction, until the
 * finger lifts, the balance runs out or the base is completed. The press starts a routine that
 * calls the building system, and the balance and completion events come back here to end it. The
 * active flag is the shared gate: a press and each round of the routine read it, Enable sets it
 * and Disable clears it. An empty balance also brings up the video button, whose grant opens the
 * gate again.
 */
#include "roster/base/base_building_fill_button.h"

#include "platform/services/haptics.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "roster/base/base_building_system.h"
#include "shell/ads/ads_system.h"
#include "shell/ads/rewarded_button.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/currency/currency_view.h"
#include "shell/ui/currency/currency_view_item.h"
#include "shell/ui/currency/object_flow.h"
#include "shell/ui/line_info_manager.h"

namespace game::base {

REGISTER_COMPONENT(BaseBuildingFillButton);

namespace {

constexpr std::string_view Placement = "free_resource";
constexpr int FreeResourceAmount = 3000;
constexpr int FreeResourceIcons = 300;
// Seconds between two pours, so a held press makes at most 20 pours a second.
constexpr float PourInterval = 0.05F;
constexpr float HeldScale = 0.94F, PressSeconds = 0.08F;

ui::CurrencyViewItem& Counter() {
    return *ui::PanelManager::Get<ui::CurrencyView>()->baseResourceView;
}

}  // namespace

void BaseBuildingFillButton::Describe(Fields& fields) {
    fields.Shared("baseBuildingSystem", baseBuildingSystem);
    fields.Shared("adsSystem", adsSystem);
    fields.Shared("baseBuildingCurrency", baseBuildingCurrency);
    fields.Child("touchArea", touchArea, ".");
    fields.Child("objectFlow", objectFlow, "PourFlow");
    fields.Child("pourTarget", pourTarget, "PriceView");
    fields.Child("baseResourceFlow", baseResourceFlow, "GrantFlow");
    fields.Child("rewardedResourceButton", rewardedResourceButton);
    fields.Child("currencyAmountLabel", currencyAmountLabel);
}

void BaseBuildingFillButton::OnCreate() {
    baseBuildingCurrency->OnChangedFrom.Listen(this, &BaseBuildingFillButton::OnBalanceChanged);
    baseBuildingSystem->OnBaseCompleted.Listen(this, &BaseBuildingFillButton::Disable);
    touchArea->onDown.Listen(this, &BaseBuildingFillButton::OnPointerDown);
    touchArea->onUp.Listen(this, &BaseBuildingFillButton::OnPointerUp);
    rewardedResourceButton->Init({this, &BaseBuildingFillButton::CollectResourceReward}, std::string(Placement));
    objectFlow->Target = pourTarget;
}

void BaseBuildingFillButton::Enable() {
    _isActive = true;
    UpdateView();
}

void BaseBuildingFillButton::Disable() {
    _pour.Stop();
    _isActive = false;
    UpdateView();
}

// Leaves _isActive as it is; the layout calls Enable when it shows a base under construction
// again.
void BaseBuildingFillButton::Hide() {
    _pour.Stop();
    rewardedResourceButton->GetObject().SetActive(false);
}

void BaseBuildingFillButton::OnBalanceChanged(int before, int balance) {
    // Only spending sends icons to the price: 500 to 450 does, a grant from 0 to 3000 does not.
    if (balance < before) objectFlow->Fill();
    balance <= 0 ? Disable() : UpdateView();
}

void BaseBuildingFillButton::UpdateView() {
    currencyAmountLabel->SetText(FormatText("{0:n0}", baseBuildingCurrency->Get()));
    rewardedResourceButton->GetObject().SetActive(baseBuildingCurrency->Get() <= 0);
    rewardedResourceButton->StartCheck();
}

void BaseBuildingFillButton::OnPointerDown() {
    TweenScale(this, GetObject(), HeldScale, PressSeconds);
    if (!_isActive) return ui::LineInfoManager::Show(Translate(TEXT_KEY("not_enough_resource")));
    // Ends a pour that is still running, so that two never spend side by side.
    _pour.Stop();
    _pour = StartRoutine(Pour());
}

void BaseBuildingFillButton::OnPointerUp() {
    TweenScale(this, GetObject(), 1, PressSeconds);
    _pour.Stop();
}

Routine BaseBuildingFillButton::Pour() {
    // The first pour comes before this routine's handle is known, so Disable alone could not end it.
    while (_isActive) {
        // The last pour takes what is left: with a balance of 30 and a step of 50 it is 30. Enable
        // does not look at the balance, so the amount can also be 0, and then nothing is paid.
        const int amount = std::min(baseBuildingCurrency->Get(), baseBuildingSystem->PourStep());
        if (amount > 0) {
            baseBuildingSystem->FillCurrentChild(amount);
            Counter().Fill(true);
            audio::SoundManager::PlaySoundEffect(SOUND_KEY("resource_tick"));
        }
        Use<Haptics>().Play(HapticPreset::LightImpact);
        co_await Seconds(PourInterval);
    }
}

void BaseBuildingFillButton::CollectResourceReward() {
    adsSystem->rewardedCallback = {this, &BaseBuildingFillButton::OnVideoEnded};
    adsSystem->ShowRewarded(Placement);
}

// The tap stopped the button's check: after a video that was not watched to the end the balance is still empty, and the
// button must go on telling whether another one is ready.
void BaseBuildingFillButton::OnVideoEnded(bool isWatched) {
    if (!isWatched) return UpdateView();
    baseBuildingCurrency->Add(FreeResourceAmount);
    baseBuildingSystem->SaveData(true);
    Counter().FillAfterReward();
    // The empty balance had disabled the button, and adding to it only refreshes the view.
    Enable();
    baseResourceFlow->Target = Counter().flowTarget;
    baseResourceFlow->ProjectileAmount = FreeResourceIcons;
    baseResourceFlow->Flow();
}

}  // namespace game::base
