#pragma once

#include "shell/game.h"

namespace platform {
class Text;
}

namespace game::results {

/// One row of the result screen: measures a statistic of the level and turns it into money.
class MainRewardItem final : public Component {
public:
    enum class ViewType { Percentage, NumberWithMax, OnlyNumber };
    enum class CalculationType { FixedReward, PerUnit };

    void Describe(Fields& fields) override;

    /// Also sets Percentage, as the two calculations do.
    int GetReward();
    int CalculateFixedReward();
    int CalculateUnitReward();
    int CalculatePercentage() const;
    /// What GetReward found last.
    int Reward() const { return _reward; }

    void Init();
    /// Counts up to what GetReward found, in real time: the statistic as it was paid for, which a heal that goes on
    /// after the win would otherwise have changed.
    Routine UpdateView(float duration);

    int Percentage = 0;

private:
    void ShowStatistic(int value);

    ViewType viewType = ViewType::NumberWithMax;
    CalculationType calculationType = CalculationType::FixedReward;
    IntReference maximumReward, maximum, rewardPerUnit, current;
    Ref<Text> completionText, rewardText;
    int _reward = 0, _statistic = 0;
};

}  // namespace game::results
