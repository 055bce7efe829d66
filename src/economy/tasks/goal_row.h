#pragma once

#include "economy/tasks/goal.h"

namespace platform {
class Button;
class Image;
class Slider;
class Text;
}  // namespace platform
namespace game::ads {
class AdsSystem;
class RewardedButton;
}  // namespace game::ads

namespace game::tasks {

/// Shows one goal. When that is complete it grows, to make room for its two ways to claim.
class GoalRow : public Component {
public:
    /// With whether the reward is doubled.
    using Claim = Callback<GoalRow*, bool>;

    void Describe(Fields& fields) override;
    void Init(Goal& shown, Claim onClaimed);
    void UpdateData();
    void Hide();

    /// Empty once it has been claimed or dropped.
    Ref<Goal> Data;

protected:
    virtual void ShowModel(const GoalModel& model);

private:
    void SetInfo();
    void OnDoubleCollectClicked();

    ads::AdsSystem* adsSystem = nullptr;
    EventChannel* languageChanged = nullptr;
    Ref<Image> botImage, icon;
    Ref<Text> infoText, progressText, expAmount;
    Ref<Slider> progressBar;
    Ref<Object> buttons;
    Ref<Button> collectButton;
    Ref<ads::RewardedButton> doubleCollectButton;
    Color completedColor{0.82F, 0.96F, 0.63F, 1}, defaultWhiteColor{1, 1, 1, 1};
    float openHeight = 240, completeHeight = 410;

    Claim _onClaimed;
};

}  // namespace game::tasks
