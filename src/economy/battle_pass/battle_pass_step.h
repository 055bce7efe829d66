#pragma once

#include "platform/ui/sprite.h"
#include "shell/game.h"

namespace game::battle_pass {

/// No step has a Vip reward.
enum class PathType { Free, Premium, Vip };

struct RewardModel {
    /// Smg and Sniper are weapons. A Card cannot be collected.
    enum class Type { Money, Gold, Grenade, Medkit, Card, Chest, Smg, Sniper, NoAds };

    void Describe(Fields& fields);

    Type type = Type::Money;
    Sprite icon;
    /// For NoAds, the gold that is paid when there are none already.
    int amount = 0;
    std::string weaponKey;
    /// For a weapon, the chest that is given when it is owned already.
    std::string chestKey;
};

/// Step i is reached at level i + 2.
struct BattlePassStepModel {
    void Describe(Fields& fields);
    const RewardModel& RewardOf(PathType path) const { return path == PathType::Free ? freeReward : premiumReward; }

    /// From the level before.
    int expRequirement = 0;
    RewardModel premiumReward, freeReward;
};

/// A step that has been reached.
struct PassStepData {
    void Describe(Fields& fields);
    bool& IsCollected(PathType path) {
        return path == PathType::Free ? isFreeRewardCollected : isPremiumRewardCollected;
    }

    bool isPremiumRewardCollected = false, isFreeRewardCollected = false;
};

}  // namespace game::battle_pass
