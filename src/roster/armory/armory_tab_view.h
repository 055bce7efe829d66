#pragma once

#include "combat/weapons/weapon_type.h"
#include "shell/game.h"

namespace platform {
class Button;
class ScrollView;
class Text;
}  // namespace platform
namespace game::offers {
class OfferSystem;
}
namespace game::previews {
class RenderTextureView;
}
namespace game::ui {
class PurchaseButton;
}
namespace game::weapons {
class WeaponSystem;
}
namespace game::widgets {
class StatBar;
class UpgradeBar;
}  // namespace game::widgets

namespace game::armory {

class ArmoryPage;
class WeaponUIItem;
class WeaponUpgradeView;

/// The weapons of one type: their list, and the selected one's numbers with the one action that fits it.
class ArmoryTabView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    /// Reads the cells, the numbers and the action afresh; the selection and the order of the cells stay.
    void UpdateState();
    Object* GetItemView(std::string_view key) const;
    void ItemSelected(std::string key, bool statAnimation);
    void Equip();
    void UpdateTabUpgradeInfo();

    /// Empty while the tab is hidden.
    std::string SelectedWeaponKey;
    Ref<Button> equipButton;

private:
    void OnCreate() override;
    const std::string& EquippedKey() const;
    void CreateItems();
    void OrderByUnlockedFirst();
    void ShowAction();
    void SetStatInfo(bool isAnimated);
    void BuyWeapon();
    void OnNotEnoughCurrency();
    void UpgradeCompleted();
    void OnButtonOfferClicked();
    void OnButtonPremiumClicked();
    Routine FocusEquipWeapon();
    Routine CheckDownloadProgress();

    weapons::WeaponType weaponType = weapons::WeaponType::Rifle;
    weapons::WeaponSystem* weaponSystem = nullptr;
    offers::OfferSystem* offerSystem = nullptr;
    IntVariable* money = nullptr;
    IntVariable* currentMissionIndex = nullptr;
    IntVariable* upgradeTutorialStartIndex = nullptr;
    Ref<widgets::StatBar> damageBar, magazineBar, fireRateBar;
    Ref<Text> weaponNameLabel;
    TemplatePath cellTemplate;
    Ref<ui::PurchaseButton> buyButton;
    Ref<Button> buttonOffer, buttonPremium;
    Ref<widgets::UpgradeBar> upgradeBar;
    Ref<Object> itemParent, upgradeIcon;
    Ref<ScrollView> scrollRect;
    Ref<ArmoryPage> armoryPage;
    Ref<previews::RenderTextureView> renderTextureView;
    Ref<WeaponUpgradeView> weaponUpgradeView;

    /// In the order of the catalogue, whatever their order on the screen.
    std::vector<Ref<WeaponUIItem>> _items;
    RoutineHandle _downloadCheck;
};

}  // namespace game::armory
