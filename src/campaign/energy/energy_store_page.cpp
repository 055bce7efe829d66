/*
 * Offers energy for gold or for a rewarded video and sends icons flying to the energy counter.
 * OnCreate wires what stays the same, while Show sets up the gold offer anew and starts the video
 * button's check, which Hide stops. Both ways of paying end in Grant, which changes the shared
 * currentEnergy.
 */
#include "campaign/energy/energy_store_page.h"

#include "campaign/energy/energy_system.h"
#include "campaign/energy/energy_view.h"
#include "economy/store/store_page.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "shell/ads/ads_system.h"
#include "shell/ads/rewarded_button.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/currency/object_flow.h"
#include "shell/ui/currency/purchase_button.h"
#include "shell/ui/line_info_manager.h"

namespace game::energy {

REGISTER_COMPONENT(EnergyStorePage);

namespace {

constexpr const char* PlacementID = "energy_rewarded";
constexpr int IconsPerBoughtPoint = 2;
constexpr int IconsPerRewardedPoint = 5;

}  // namespace

void EnergyStorePage::Describe(Fields& fields) {
    fields.Shared("energySystem", energySystem);
    fields.Shared("adsSystem", adsSystem);
    fields.Child("purchaseOffer", purchaseOffer);
    fields.Child("purchaseButton", purchaseButton);
    fields.Child("rewardedButton", rewardedButton);
    fields.Child("closeButton", closeButton);
    fields.Child("objectFlow", objectFlow, "CoinFlow");
    fields.Child("purchaseEnergyAmountText", purchaseEnergyAmountText, "PurchaseOffer/Amount");
    fields.Child("rewardEnergyAmountText", rewardEnergyAmountText, "RewardOffer/Amount");
}

void EnergyStorePage::OnCreate() {
    closeButton->onClick.Listen(this, [this] {
        audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
        Hide();
    });
    const auto showVideo = [this] { adsSystem->ShowCustomReward(PlacementID, {this, &EnergyStorePage::OnVideoEnded}); };
    rewardedButton->Init({this, showVideo}, PlacementID);
    purchaseEnergyAmountText->SetText(FormatText("x{0}", energySystem->purchaseEnergyAmount->Get()));
    rewardEnergyAmountText->SetText(FormatText("x{0}", energySystem->rewardEnergyAmount->Get()));
}

void EnergyStorePage::Show() {
    View().Show();
    // Lifts the counter over this page, so that the icons from Grant fly to something the player
    // can see. The page opens without a counter too.
    if (auto* counter = ui::PanelManager::Find<EnergyView>()) counter->View().SetFrontOf(GetObject());
    purchaseOffer->SetActive(!energySystem->unlimitedEnergyEnabled->Get());
    // The amount is read when the payment has gone through, not when the page opens.
    const auto onPaid = [this] { Grant(energySystem->purchaseEnergyAmount->Get(), IconsPerBoughtPoint); };
    purchaseButton->Init(energySystem->purchasePrice->Get(), {this, onPaid}, {this, &EnergyStorePage::OnNotEnoughGold});
    rewardedButton->StartCheck();
}

void EnergyStorePage::Hide() {
    rewardedButton->StopCheck();
    View().Hide();
}

void EnergyStorePage::OnVideoEnded(bool isWatched) {
    if (isWatched) Grant(energySystem->rewardEnergyAmount->Get(), IconsPerRewardedPoint);
    // Runs after a video that was broken off as well, which grants nothing, so that the button
    // goes on looking for the next one.
    rewardedButton->StartCheck();
}

void EnergyStorePage::OnNotEnoughGold() {
    ui::LineInfoManager::Show(Translate(TEXT_KEY("not_enough_gold")));
    // The store's own tab has no way to close it, so it must not come to lie over this page and the navigation bar.
    if (auto* open = ui::PanelManager::Find<store::StorePage>(); open && open->IsVisible()) {
        open->SetFocus(store::StorePage::Category::Gold, false);
        return Hide();
    }
    // With no store tab in view the store comes as a popup, and this page is not hidden.
    StartRoutine(store::StorePage::ShowPopupAndWait(store::StorePage::Category::Gold, &GetObject()));
}

void EnergyStorePage::Grant(int energy, int iconsPerPoint) {
    // Added before any icon flies, so the player gets the energy even when there is no counter to
    // fly to.
    energySystem->currentEnergy->Add(energy);
    const auto* counter = ui::PanelManager::Find<EnergyView>();
    if (!counter) return;
    objectFlow->Target = &counter->infoValue->GetObject();
    // Five bought points send 10 icons, five from a video 25. The product is formed as a double
    // because it could exceed an int.
    objectFlow->ProjectileAmount = TruncateToInt(static_cast<double>(energy) * iconsPerPoint);
    objectFlow->Flow();
}

}  // namespace game::energy
