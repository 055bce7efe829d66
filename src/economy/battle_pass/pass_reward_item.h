#pragma once

#include "economy/battle_pass/reward_views.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game::battle_pass {

class BattlePassSystem;

/// One reward of a step. What it stands for is settled when it is made.
class PassRewardItem final : public Component {
public:
    enum class State { Locked, Available, Collected };

    void Describe(Fields& fields) override;
    void Init(int step);
    void Refresh();

private:
    /// Null while its step is not reached.
    PassStepData* StepData() const;
    State ItemState() const;
    void OnClick();
    void Collect();
    void Fail();

    BattlePassSystem* battlePassSystem = nullptr;
    PathType RewardPathType = PathType::Free;
    Ref<Object> lockObject, claimBackground, collectedObject;
    Ref<Image> iconImage;
    Ref<Text> infoText;
    /// Optional; raised by a tap while it is locked.
    EventChannel* clickFailEvent = nullptr;

    int _step = 0;
    std::unique_ptr<RewardView> _view;
};

}  // namespace game::battle_pass
