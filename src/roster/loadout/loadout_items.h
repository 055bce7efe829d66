#pragma once

#include "combat/weapons/weapon_type.h"
#include "shell/game.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform
namespace game::agents {
class SoldierSystem;
}
namespace game::weapons {
class WeaponSystem;
}

namespace game::loadout {

/// The cover of an item that opens at a later mission.
class LoadoutLock final : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(bool isLocked, int remainingLevel);
    /// While it is locked, tells the player for how long and returns true.
    bool RefusesTap() const;

private:
    void OnCreate() override;
    void FillLockData();

    Ref<Text> lockInfoText;
    int _remainingLevel = 0;
};

/// The equipped weapon of the type that the next mission suggests. It leads to the armory.
class LoadoutWeaponItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void Show();

private:
    void OnCreate() override;
    void OnButtonClicked();

    Ref<Text> itemNameText, levelInfoText;
    Ref<Image> weaponIcon;
    Ref<Object> upgradeInfo;
    Ref<Button> button;
    weapons::WeaponSystem* weaponSystem = nullptr;
    IntVariable* currentMissionIndex = nullptr;
    weapons::WeaponType _suggestionWeapon = weapons::WeaponType::Rifle;
};

/// The equipped agent. It leads to the agent page.
class LoadoutSoldierItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void Show();

private:
    void OnCreate() override;
    void OnButtonClicked();

    Ref<Text> levelInfoText;
    Ref<Image> soldierIcon;
    Ref<Object> upgradeInfo;
    Ref<Button> button;
    Ref<LoadoutLock> lockObject;
    agents::SoldierSystem* soldierSystem = nullptr;
};

/// The grenades or the medkits. It leads to the store.
class LoadoutConsumableItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void Show();

private:
    void OnCreate() override;
    void OnButtonClicked();
    Routine StoreProgress();

    Ref<Text> countText;
    Ref<LoadoutLock> lockObject;
    Ref<Button> itemButton;
    IntVariable* itemCount = nullptr;
    IntVariable* currentMissionIndex = nullptr;
    IntVariable* consumableStartIndex = nullptr;
};

}  // namespace game::loadout
