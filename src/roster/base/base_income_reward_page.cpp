#include "roster/base/base_income_reward_page.h"

#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "roster/base/base_building_system.h"
#include "shell/ads/ads_system.h"
#include "shell/ads/rewarded_button.h"
#include "shell/ui/currency/currency_view.h"
#include "shell/ui/currency/currency_view_item.h"
#include "shell/ui/currency/object_flow.h"

namespace game::base {

REGISTER_COMPONENT(BaseIncomeRewardPage);

namespace {
constexpr std::string_view Placement = "double_base_income";
}  // namespace

void BaseIncomeRewardPage::Describe(Fields& fields) {
    fields.Shared("money", money);
    fields.Shared("baseBuildingSystem", baseBuildingSystem);
    fields.Shared("adsSystem", adsSystem);
    fields.Require("moneyFlow", moneyFlow);
    fields.Child("collectRewardButton", collectRewardButton);
    fields.Child("collectDoubleRewardButton", collectDoubleRewardButton, "DoubleButton");
    fields.Child("rewardedPanelRewardLabel", rewardedPanelRewardLabel, "Amount");
}

void BaseIncomeRewardPage::OnCreate() {
    collectRewardButton->onClick.Listen(this, &BaseIncomeRewardPage::CollectReward);
    collectDoubleRewardButton->Init({this, &BaseIncomeRewardPage::CollectDoubleReward}, std::string(Placement));
}

void BaseIncomeRewardPage::Show(int currentRewardAmount, Callback<> onClose) {
    rewardedPanelRewardLabel->SetText(FormatText("{0:n0}", currentRewardAmount));
    collectDoubleRewardButton->StartCheck();
    View().Show();
    _onClose = std::move(onClose);
}

void BaseIncomeRewardPage::CollectReward() {
    baseBuildingSystem->CollectReward();

    // The coins fly for longer than this page lasts, so they are not part of it.
    ui::CurrencyViewItem& counter = *ui::PanelManager::Get<ui::CurrencyView>()->moneyView;
    auto* flow = Instantiate<ui::ObjectFlow>(moneyFlow, GetObject().Parent());
    flow->Target = counter.flowTarget;
    flow->Flow({flow, [flow] { flow->GetObject().Destroy(); }});
    counter.FillAfterReward();
    Hide();
}

void BaseIncomeRewardPage::CollectDoubleReward() {
    adsSystem->rewardedCallback = {this, &BaseIncomeRewardPage::OnVideoEnded};
    adsSystem->ShowRewarded(Placement);
}

// The tap stopped the button's check: after a video that was not watched to the end the page stays, and its button must
// go on telling whether another one is ready.
void BaseIncomeRewardPage::OnVideoEnded(bool isWatched) {
    if (!isWatched) return collectDoubleRewardButton->StartCheck();
    baseBuildingSystem->CatchUpRewards();
    money->Add(baseBuildingSystem->GetRewardAmount());
    CollectReward();
}

void BaseIncomeRewardPage::Hide() {
    View().Hide();
    collectDoubleRewardButton->StopCheck();
    _onClose();
}

}  // namespace game::base
