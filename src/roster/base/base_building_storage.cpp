/*
 * Displays the stored income against its cap and opens the page that pays it out. It redraws when
 * shown, when the system raises OnRewardsUpdated, and through the callback handed to the income
 * page.
 */
#include "roster/base/base_building_storage.h"

#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "roster/base/base_building_system.h"
#include "roster/base/base_income_reward_page.h"
#include "shell/ui/line_info_manager.h"

namespace game::base {

REGISTER_COMPONENT(BaseBuildingStorage);

void BaseBuildingStorage::Describe(Fields& fields) {
    fields.Shared("baseBuildingSystem", baseBuildingSystem);
    fields.Child("rewardFillProgress", rewardFillProgress, "StorageBar/Fill");
    fields.Child("currentStorageStatusLabel", currentStorageStatusLabel, "StorageBar/Label");
    fields.Child("productionAmountLabel", productionAmountLabel);
    fields.Child("openRewardPanelButton", openRewardPanelButton);
}

void BaseBuildingStorage::OnCreate() {
    baseBuildingSystem->OnRewardsUpdated.Listen(this, &BaseBuildingStorage::UpdateView);
    openRewardPanelButton->onClick.Listen(this, &BaseBuildingStorage::OnRewardButtonClicked);
}

void BaseBuildingStorage::Show() {
    GetObject().SetActive(true);
    UpdateView();
}

void BaseBuildingStorage::UpdateView() {
    const int stored = baseBuildingSystem->GetRewardAmount();
    const int cap = baseBuildingSystem->CurrentMaximumReward;
    productionAmountLabel->SetText(FormatText("+{0:n0}", baseBuildingSystem->CurrentGenerateAmount));
    // A cap of 0 would divide by zero, so the bar is then empty. 150 of 600 gives 0.25, and an
    // amount above the cap is held at 1.
    rewardFillProgress->fillAmount = cap > 0 ? std::min(static_cast<float>(stored) / static_cast<float>(cap), 1.0F) : 0;
    currentStorageStatusLabel->SetText(FormatText("{0:n0} / {1:n0}", stored, cap));
}

void BaseBuildingStorage::OnRewardButtonClicked() {
    const int stored = baseBuildingSystem->GetRewardAmount();
    if (stored == 0) return ui::LineInfoManager::Show(Translate(TEXT_KEY("no_income")));
    // CollectReward empties the storage without raising OnRewardsUpdated for it, so the callback
    // is what redraws the bar.
    ui::PanelManager::Get<BaseIncomeRewardPage>()->Show(stored, {this, &BaseBuildingStorage::UpdateView});
}

}  // namespace game::base
