#pragma once

#include "shell/game.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace game::base {

class BaseBuildingSystem;

/// The money that the completed bases have earned. A tap opens the income page.
class BaseBuildingStorage final : public Component {
public:
    void Describe(Fields& fields) override;
    void Show();
    void Hide() { GetObject().SetActive(false); }
    void UpdateView();

private:
    void OnCreate() override;
    void OnRewardButtonClicked();

    BaseBuildingSystem* baseBuildingSystem = nullptr;
    Ref<Image> rewardFillProgress;
    Ref<Text> currentStorageStatusLabel, productionAmountLabel;
    Ref<Button> openRewardPanelButton;
};

}  // namespace game::base
