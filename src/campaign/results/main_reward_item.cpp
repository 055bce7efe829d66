/*
 * Measures one statistic of a level, turns it into money and counts both up on screen. GetReward
 * does the sum and stores the statistic, the percentage and the reward; UpdateView only shows
 * these stored values, so GetReward has to come first. Init sets the texts to the zero from which
 * the count starts.
 */
#include "campaign/results/main_reward_item.h"

#include "platform/ui/text.h"

namespace game::results {

REGISTER_COMPONENT(MainRewardItem);

void MainRewardItem::Describe(Fields& fields) {
    fields.Add("viewType", viewType);
    fields.Add("calculationType", calculationType);
    fields.Add("maximumReward", maximumReward);
    fields.Add("maximum", maximum);
    fields.Add("rewardPerUnit", rewardPerUnit);
    fields.Require("current", current);
    fields.Child("completionText", completionText);
    fields.Child("rewardText", rewardText);
}

int MainRewardItem::GetReward() {
    // Stored at the moment of payment, so that the row shows the number that was paid for.
    _statistic = std::max(current->Get(), 0);
    return _reward = calculationType == CalculationType::FixedReward ? CalculateFixedReward() : CalculateUnitReward();
}

int MainRewardItem::CalculatePercentage() const {
    // Health ends below zero when the last enemy and the player fall together; that must not cost money.
    const double reached = std::max(current->Get(), 0);
    // Computed as a double, so the factor 100 cannot overflow. 2 of 3 gives 66, not 67, and a
    // value above the maximum gives more than 100.
    return maximum->Get() == 0 ? 0 : TruncateToInt(reached * 100 / maximum->Get());
}

int MainRewardItem::CalculateFixedReward() {
    Percentage = CalculatePercentage();
    // The percentage is already cut to a whole number: 66 % of 1000 pays 660. Rounding makes up
    // for a float product that ends just below the whole number.
    return RoundToInt(static_cast<float>(Percentage) / 100 * static_cast<float>(maximumReward->Get()));
}

int MainRewardItem::CalculateUnitReward() {
    const int perUnit = rewardPerUnit->Get();
    if (viewType == ViewType::Percentage) {
        Percentage = CalculatePercentage();
        // In this view a unit is one percent: 75 % at 4 per unit pays 300.
        return TruncateToInt(static_cast<double>(Percentage) * perUnit);
    }
    Percentage =
        perUnit == 0 ? 0 : TruncateToInt(static_cast<float>(current->Get()) / static_cast<float>(perUnit) * 100);
    return TruncateToInt(static_cast<double>(current->Get()) * perUnit);
}

void MainRewardItem::ShowStatistic(int value) {
    switch (viewType) {
        case ViewType::Percentage: return completionText->SetText(fmt::format("% {}", value));
        case ViewType::NumberWithMax: return completionText->SetText(fmt::format("{} / {}", value, maximum->Get()));
        case ViewType::OnlyNumber: return completionText->SetText(std::to_string(value));
    }
}

void MainRewardItem::Init() {
    ShowStatistic(0);
    rewardText->SetText("0");
}

Routine MainRewardItem::UpdateView(float duration) {
    // In the percentage view both calculations take this from CalculatePercentage, so the number
    // shown matches the sum.
    const int statistic = viewType == ViewType::Percentage ? Percentage : _statistic;
    TweenValue(this, 0, statistic, duration, [this](int value) { ShowStatistic(value); }).RealTime();
    TweenValue(this, 0, _reward, duration, [this](int value) {
        rewardText->SetText(std::to_string(value));
    }).RealTime();
    // Both counts run side by side, and the wait uses the same clock, so it ends with them even if
    // game time is stopped.
    co_await RealSeconds(duration);
}

}  // namespace game::results
