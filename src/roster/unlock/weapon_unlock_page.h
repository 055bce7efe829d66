#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
class Image;
class Shine;
class Text;
}  // namespace platform
namespace game::ads {
class AdsSystem;
class RewardedButton;
}  // namespace game::ads
namespace game::ui {
class PurchaseButton;
}
namespace game::save {
class SaveLoadManager;
}  // namespace game::save
namespace game::weapons {
class WeaponSystem;
}

namespace game::unlock {

/// After a won mission: fills the picture of the weapon being unlocked by one step. Below 100 per cent it then closes
/// by itself; at 100 it offers the weapon, the first one free.
class WeaponUnlockPage final : public ui::Page {
public:
    void Describe(Fields& fields) override;

    void Show(std::string weaponKey);
    void Hide();

    /// The step to fill from. The saved step has already moved on when the page is shown, so the caller sets this.
    int stepValue = 0;

private:
    void OnCreate() override;
    void HideButtons();
    Routine Present();
    void ShowPercent(float percent);
    void OfferWeapon();
    void Celebrate();
    void OnUnlockWithRV();
    void WeaponPurchaseComplete();
    void Grant();
    void OfferEquip();
    void OnEquipButtonClicked();

    float continueDelay = 0.8F;
    Ref<Image> weaponRewardIcon, weaponShadowIcon, progressBar;
    Ref<Object> progressInfo, unlockInfo, unlockEffect;
    Ref<Text> unlockPercentText, unlockInfoText, unlockWeaponNameText;
    Ref<Button> equipButton, continueButton, activeContinueButton, skipItButton;
    Ref<Shine> weaponShiny;
    Ref<ui::PurchaseButton> buyButton;
    Ref<ads::RewardedButton> unlockWithRVButton;
    BoolVariable* shouldUnlockWeaponWithRV = nullptr;
    BoolVariable* equipTutorial = nullptr;
    save::SaveLoadManager* saveLoadManager = nullptr;
    ads::AdsSystem* adsSystem = nullptr;
    weapons::WeaponSystem* weaponSystem = nullptr;

    std::string _selectedWeaponKey;
    /// The percentage beyond which the counter ticks again.
    float _nextTick = 0;
};

}  // namespace game::unlock
