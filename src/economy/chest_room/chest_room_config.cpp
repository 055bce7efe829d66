#include "economy/chest_room/chest_room_config.h"

#include <cmath>

namespace game::chest_room {

namespace {
bool IsCount(float value) {
    return std::isfinite(value) && value >= 0;
}
}  // namespace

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

bool ChestRoomRewardConfig::IsGrant() const {
    return Type != RewardType::Special && IsCount(Weight) && MinimumAmount >= 0 && MaximumAmount >= 0;
}

// A negative number anywhere would make a chest or a video take from the player. Without rows, every chest would hold
// the big prize again, which a visit gives once.
bool ChestRoomConfig::IsUsable() const {
    return !Rewards.empty() && !RewardedKeyAmounts.empty() && !BigPrizeWeights.empty() && !Multipliers.empty() &&
           BigPrizeFallbackReward && BigPrizeFallbackReward->IsGrant() &&
           std::ranges::all_of(Rewards, &ChestRoomRewardConfig::IsGrant) &&
           std::ranges::all_of(RewardedKeyAmounts, [](int keys) { return keys >= 0; }) &&
           std::ranges::all_of(BigPrizeWeights, IsCount) && std::ranges::all_of(Multipliers, IsCount);
}

}  // namespace game::chest_room
