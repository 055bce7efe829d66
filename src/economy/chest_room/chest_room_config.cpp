#include "economy/chest_room/chest_room_config.h"

namespace game::chest_room {

void ChestRoomRewardConfig::Describe(Fields& fields) {
    fields.Add("Type", Type);
    fields.Add("Weight", Weight);
    fields.Add("MinimumAmount", MinimumAmount);
    fields.Add("MaximumAmount", MaximumAmount);
}

int ChestRoomRewardConfig::DrawAmount() const {
    return GameRandom().Range(MinimumAmount, SaturatingAdd(MaximumAmount, 1));
}

void ChestRoomConfig::Describe(Fields& fields) {
    fields.Add("StartLevel", StartLevel);
    fields.Add("Frequency", Frequency);
    fields.Add("Rewards", Rewards);
    fields.Add("BigPrizeFallbackReward", BigPrizeFallbackReward);
    fields.Add("RewardedKeyAmounts", RewardedKeyAmounts);
    fields.Add("BigPrizeWeights", BigPrizeWeights);
    fields.Add("Multipliers", Multipliers);
}

bool ChestRoomConfig::IsUsable() const {
    const auto isSpecial = [](const ChestRoomRewardConfig& row) { return row.Type == RewardType::Special; };
    return !RewardedKeyAmounts.empty() && !BigPrizeWeights.empty() && !Multipliers.empty() && BigPrizeFallbackReward &&
           !isSpecial(*BigPrizeFallbackReward) && std::ranges::none_of(Rewards, isSpecial);
}

}  // namespace game::chest_room
