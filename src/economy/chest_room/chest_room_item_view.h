#pragma once

#include "shell/game.h"

namespace platform {
class Image;
class Text;
}  // namespace platform
namespace game::ui {
class ObjectFlow;
}

namespace game::chest_room {

class ChestRoomSystem;
struct ChestRoomRewardResult;

/// One of the nine chests.
class ChestRoomItemView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Show();
    /// Also takes it out of sight.
    void SetClosed();
    void PlayIdleAnimation();

    bool IsOpen = false;
    /// Whether its shake is heard.
    bool ShouldPlaySFX = false;
    Signal<> OnOpened;

private:
    void OnCreate() override;
    void UpdateMultiplierView();
    void OnPointerDown();
    Routine OpenChest();
    void FlyReward(const ChestRoomRewardResult& result);

    ChestRoomSystem* chestRoomSystem = nullptr;
    EventChannel* bigPrizeFoundEvent = nullptr;
    Ref<Object> contentParent, chestClosedObject, chestOpenObject;
    Ref<Object> rewardSection, multiplierSection, chestOpenParticleParent;
    Ref<Image> rewardIcon, keyIcon;
    Ref<Text> rewardAmountLabel, multiplierLabel;
    Ref<ui::ObjectFlow> objectFlow;
    /// By reward type.
    std::vector<TemplatePath> flightTemplates;

    Tween _idleAnimationSequence;
};

}  // namespace game::chest_room
