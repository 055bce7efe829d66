/*
 * Declares the page that refills energy for gold or for a video. Callers need only Show and Hide;
 * the private callbacks answer its buttons.
 */
#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
class Text;
}  // namespace platform
namespace game::ads {
class AdsSystem;
class RewardedButton;
}  // namespace game::ads
namespace game::ui {
class ObjectFlow;
class PurchaseButton;
}  // namespace game::ui

namespace game::energy {

class EnergySystem;

/// Refills energy for a video or for gold.
class EnergyStorePage final : public ui::Page {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnVideoEnded(bool isWatched);
    void OnNotEnoughGold();
    // Adds the energy at once; iconsPerPoint affects only the number of icons that fly.
    void Grant(int energy, int iconsPerPoint);

    // Both are bound in Describe, are null before that, and are not owned by the page.
    EnergySystem* energySystem = nullptr;
    ads::AdsSystem* adsSystem = nullptr;
    Ref<Object> purchaseOffer;
    Ref<ui::PurchaseButton> purchaseButton;
    Ref<ads::RewardedButton> rewardedButton;
    Ref<Button> closeButton;
    Ref<ui::ObjectFlow> objectFlow;
    Ref<Text> purchaseEnergyAmountText, rewardEnergyAmountText;
};

}  // namespace game::energy
