#pragma once

#include "combat/weapons/weapon_type.h"
#include "shell/ui/page.h"

namespace platform {
class Button;
class Text;
}  // namespace platform
namespace game::ads {
class AdsSystem;
class RewardedButton;
}  // namespace game::ads
namespace game::weapons {
class WeaponSystem;
}
namespace game::widgets {
class StatPanelConfiguration;
}

namespace game::trial {

class TryWeaponSystem;
class WeaponShowcase;

/// Before a level: offers a weapon for that one level, and compares it with the equipped one.
class TryWeaponPanel final : public ui::Page {
public:
    void Describe(Fields& fields) override;

    /// `co_await PanelManager::Get<TryWeaponPanel>()->ShowAndWaitUntilClose()`, once the level has been created. Ends
    /// at once when there is nothing to offer.
    Routine ShowAndWaitUntilClose();
    void Hide();

private:
    void OnCreate() override;
    Routine Present(std::string weaponKey);
    Routine ShowStat(Ref<Object> row, Ref<Text> label, int difference);
    void OnClickRewarded();
    void OnCollectWeapon();

    weapons::WeaponSystem* weaponSystem = nullptr;
    TryWeaponSystem* tryWeaponSystem = nullptr;
    ads::AdsSystem* adsSystem = nullptr;
    widgets::StatPanelConfiguration* statPanelConfiguration = nullptr;
    Ref<WeaponShowcase> showcase;
    Ref<Object> premiumText, premiumTextParticle;
    Ref<Object> damageStatParent, magazineStatParent, fireRateStatParent;
    Ref<Text> damageValueLabel, magazineValueLabel, fireRateValueLabel;
    Ref<Button> skipButton, tryButton, continueButton;
    Ref<ads::RewardedButton> rewardedButton;
    weapons::WeaponType _type = weapons::WeaponType::Rifle;
};

}  // namespace game::trial
