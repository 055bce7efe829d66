#pragma once

#include "shell/game.h"

namespace platform {
class Text;
}

namespace game::results {

/// Money for each time that something happened in a level.
struct RewardItemInfo {
    void Describe(Fields& fields);

    int GetReward() const;
    /// With the amount in place of every "{x}".
    std::string GetRewardText() const;
    void ResetValue() const;

    /// Its amount survives a reset.
    bool alwaysInclude = false;
    IntReference baseReward, amount;
    std::string rewardText;
};

class BonusRewardItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(std::string description, int value);

    int reward = 0;

private:
    Ref<Text> rewardDescription, rewardValue;
};

class BonusRewardCalculator final : public DataAsset {
public:
    void Describe(Fields& fields) override;

    int GetTotalReward() const;
    /// Adds an inactive row for each bonus that was earned, and resets that bonus.
    const std::vector<Ref<BonusRewardItem>>& GenerateRewardViews();
    void DestroyActiveRewards();
    void ResetValues();

private:
    TemplatePath bonusRewardItemTemplate;
    /// Held by pointer because a reference with a value of its own cannot move.
    std::vector<std::unique_ptr<RewardItemInfo>> rewards;
    std::vector<Ref<BonusRewardItem>> _activeRewardItems;
};

}  // namespace game::results
