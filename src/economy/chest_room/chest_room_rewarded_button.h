#pragma once

#include "shell/game.h"

namespace game::ads {
class AdsSystem;
class RewardedButton;
}  // namespace game::ads

namespace game::chest_room {

class ChestRoomSystem;

/// Offers more keys for a video.
class ChestRoomRewardedButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void Enable();
    void Disable();

private:
    void OnCreate() override;
    void OnMoreKeysClicked();
    void OnVideoEnded(bool isWatched);
    void ShowKeys(int count);

    ads::AdsSystem* adsSystem = nullptr;
    ChestRoomSystem* chestRoomSystem = nullptr;
    /// Its first child is the pattern of the others.
    Ref<Object> rewardedButtonKeysParent;
    Ref<ads::RewardedButton> rewardedButton;
};

}  // namespace game::chest_room
