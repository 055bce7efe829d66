#pragma once

#include "shell/game.h"

namespace platform {
class Text;
}
namespace game::ads {
class RewardedButton;
}

namespace game::store {

/// Switches a free cell between its video button and a countdown. It runs only while the item is locked.
class RewardTimer final : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateView();
    /// The ready state, which it keeps until the next UpdateView.
    void SetActive();
    void SetInactive(TimeSpan remainingTime);

    /// When the item is free again, and how long it is locked after a claim.
    DateTime RewardTime;
    TimeSpan Interval;

private:
    void Update() override;
    void SetLocked(bool isLocked);

    Ref<Text> remainingTimeText;
    Ref<Object> countdown, adViewParent;
    Ref<ads::RewardedButton> rewardedButton;

    /// Real seconds.
    double _nextViewTime = 0;
};

}  // namespace game::store
