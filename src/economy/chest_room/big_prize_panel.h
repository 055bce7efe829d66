#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace game::chest_room {

class ChestRoomSystem;
struct ChestRoomRewardResult;

/// Offers to equip the weapon that a chest gave.
class BigPrizePanel final : public ui::Page {
public:
    void Describe(Fields& fields) override;
    /// It then shows itself when the prize is found.
    void Init(const ChestRoomRewardResult& rewardResult);

private:
    void OnCreate() override;
    void Show();
    void EquipWeapon();
    void Hide();

    ChestRoomSystem* chestRoomSystem = nullptr;
    EventChannel* bigPrizeFoundEvent = nullptr;
    Ref<Text> rewardNameLabel;
    Ref<Button> continueButton, equipButton;
    Ref<Object> rewardSection;
    Ref<Image> weaponIcon;
};

}  // namespace game::chest_room
