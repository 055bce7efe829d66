/*
 * Works out the bonus money of a level and builds the rows that list it. Each bonus pays its
 * amount times its base reward. GenerateRewardViews resets the amounts as it goes, so
 * GetTotalReward has to be called before it to count them all. The rows stay in the calculator's
 * list until DestroyActiveRewards removes them.
 */
#include "campaign/results/bonus_reward_calculator.h"

#include "platform/ui/text.h"

namespace game::results {

REGISTER_COMPONENT(BonusRewardItem);
REGISTER_ASSET(BonusRewardCalculator);

void RewardItemInfo::Describe(Fields& fields) {
    fields.Add("alwaysInclude", alwaysInclude);
    fields.Require("baseReward", baseReward);
    fields.Require("amount", amount);
    fields.Add("rewardText", rewardText);
}

int RewardItemInfo::GetReward() const {
    // The product is taken as a double because two large integers could overflow an int.
    return TruncateToInt(static_cast<double>(amount->Get()) * baseReward->Get());
}

std::string RewardItemInfo::GetRewardText() const {
    constexpr std::string_view Token = "{x}";
    std::string text = rewardText;
    // Searching on from the same place is enough, as the number put there cannot contain the
    // token. With an amount of 3, "{x} kills" becomes "3 kills".
    for (auto at = text.find(Token); at != text.npos; at = text.find(Token, at)) {
        text.replace(at, Token.size(), std::to_string(amount->Get()));
    }
    return text;
}

void RewardItemInfo::ResetValue() const {
    if (!alwaysInclude) amount->Set(0);
}

void BonusRewardItem::Describe(Fields& fields) {
    fields.Child("rewardDescription", rewardDescription);
    fields.Child("rewardValue", rewardValue);
}

void BonusRewardItem::Init(std::string description, int value) {
    reward = value;
    rewardDescription->SetText(std::move(description));
    rewardValue->SetText(std::to_string(value));
}

void BonusRewardCalculator::Describe(Fields& fields) {
    fields.Require("bonusRewardItemTemplate", bonusRewardItemTemplate);
    std::vector<Node> rows;
    fields.Require("rewards", rows);
    // Each entry gets its final place before it is read, so its references are filled in where
    // they stay.
    for (const Node& row : rows) Read(row, *rewards.emplace_back(std::make_unique<RewardItemInfo>()));
}

int BonusRewardCalculator::GetTotalReward() const {
    int total = 0;
    for (const auto& bonus : rewards) total = SaturatingAdd(total, bonus->GetReward());
    return total;
}

const std::vector<Ref<BonusRewardItem>>& BonusRewardCalculator::GenerateRewardViews() {
    for (const auto& bonus : rewards) {
        // This holds for an entry with alwaysInclude as well: that flag only guards against the
        // reset.
        if (bonus->amount->Get() == 0) continue;
        BonusRewardItem* row = _activeRewardItems.emplace_back(Instantiate<BonusRewardItem>(bonusRewardItemTemplate));
        // Text and reward both depend on the amount, so they are taken before the reset below.
        row->Init(bonus->GetRewardText(), bonus->GetReward());
        bonus->ResetValue();
        row->GetObject().SetActive(false);
    }
    return _activeRewardItems;
}

void BonusRewardCalculator::DestroyActiveRewards() {
    for (BonusRewardItem* row : std::exchange(_activeRewardItems, {})) {
        // A row may already have been destroyed along with its parent, so empty references are
        // passed over.
        if (row) row->GetObject().Destroy();
    }
}

void BonusRewardCalculator::ResetValues() {
    for (const auto& bonus : rewards) bonus->ResetValue();
}

}  // namespace game::results
