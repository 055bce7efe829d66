#pragma once

#include "shell/game.h"

namespace game::chest_room {

struct ChestRoomRewardConfig {
    /// Special is the weapon that is the big prize; no row names it.
    enum class RewardType { Money, Gold, MedKit, Grenade, Special };

    void Describe(Fields& fields);
    int DrawAmount() const;
    /// Not the weapon, and nothing negative.
    bool IsGrant() const;

    RewardType Type = RewardType::Money;
    float Weight = 0;
    /// Both included.
    int MinimumAmount = 0, MaximumAmount = 0;
};
using RewardType = ChestRoomRewardConfig::RewardType;

struct ChestRoomConfig {
    void Describe(Fields& fields);
    bool IsUsable() const;

    /// The mission index of the first key crate, and the missions from one to the next.
    int StartLevel = 0, Frequency = 0;
    std::vector<ChestRoomRewardConfig> Rewards;
    /// The big prize when no weapon can be it.
    std::optional<ChestRoomRewardConfig> BigPrizeFallbackReward;
    /// These three go by loot step, and their last entry holds for all later ones.
    std::vector<int> RewardedKeyAmounts;
    std::vector<float> BigPrizeWeights, Multipliers;
};

}  // namespace game::chest_room
