#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
}
namespace game::ads {
class AdsSystem;
class RewardedButton;
}  // namespace game::ads

namespace game::results {

/// Offers the fallen player a video to get up again.
class RevivePanel final : public ui::Page {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    void OnClickRevive();
    void OnClickSkip();

private:
    void OnCreate() override;
    void OnVideoEnded(bool isWatched);

    ads::AdsSystem* adsSystem = nullptr;
    Ref<ads::RewardedButton> reviveRewardedButton;
    Ref<Button> skipButton;
};

}  // namespace game::results
