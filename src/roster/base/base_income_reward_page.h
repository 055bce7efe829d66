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

namespace game::base {

class BaseBuildingSystem;

/// Pays out the storage, twice over for a video. It pays what is stored then, which may be more than it shows.
class BaseIncomeRewardPage final : public ui::Page {
public:
    void Describe(Fields& fields) override;
    void Show(int currentRewardAmount, Callback<> onClose);
    void CollectReward();
    void CollectDoubleReward();
    void Hide();

private:
    void OnCreate() override;
    void OnVideoEnded(bool isWatched);

    IntVariable* money = nullptr;
    BaseBuildingSystem* baseBuildingSystem = nullptr;
    ads::AdsSystem* adsSystem = nullptr;
    TemplatePath moneyFlow;
    Ref<Button> collectRewardButton;
    Ref<ads::RewardedButton> collectDoubleRewardButton;
    Ref<Text> rewardedPanelRewardLabel;
    Callback<> _onClose;
};

}  // namespace game::base
