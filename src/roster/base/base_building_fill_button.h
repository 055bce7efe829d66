#pragma once

#include "shell/game.h"

namespace platform {
class PointerArea;
class Text;
}  // namespace platform
namespace game::ads {
class AdsSystem;
class RewardedButton;
}  // namespace game::ads
namespace game::ui {
class ObjectFlow;
}

namespace game::base {

class BaseBuildingSystem;

/// Pours building resource while it is held, and offers a video for more when there is none left.
class BaseBuildingFillButton final : public Component {
public:
    void Describe(Fields& fields) override;

    void Enable();
    void Disable();
    /// Withdraws the video.
    void Hide();
    void CollectResourceReward();

private:
    void OnCreate() override;
    void OnBalanceChanged(int before, int balance);
    void UpdateView();
    void OnPointerDown();
    void OnPointerUp();
    Routine Pour();
    void OnVideoEnded(bool isWatched);

    BaseBuildingSystem* baseBuildingSystem = nullptr;
    ads::AdsSystem* adsSystem = nullptr;
    IntVariable* baseBuildingCurrency = nullptr;
    Ref<PointerArea> touchArea;
    /// What is spent, and what a video grants.
    Ref<ui::ObjectFlow> objectFlow, baseResourceFlow;
    Ref<Object> pourTarget;
    Ref<ads::RewardedButton> rewardedResourceButton;
    Ref<Text> currencyAmountLabel;
    bool _isActive = false;
    RoutineHandle _pour;
};

}  // namespace game::base
