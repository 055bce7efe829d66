#pragma once

#include "economy/battle_pass/battle_pass_step.h"

namespace platform {
class Image;
class Text;
}  // namespace platform
namespace game::weapons {
class WeaponSystem;
}

namespace game::battle_pass {

class BattlePassSystem;

/// One reward of a step. What it stands for is settled when it is made: a weapon that is owned by then is its chest,
/// and the end of the adverts is gold when there are none.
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
    void ShowReward();
    void OnClick();
    void Fail();
    void Grant();
    void GrantCurrency();
    void GrantWeapon();
    void GrantChest();

    BattlePassSystem* battlePassSystem = nullptr;
    weapons::WeaponSystem* weaponSystem = nullptr;
    BoolVariable* hasNoAds = nullptr;
    PathType path = PathType::Free;
    Ref<Object> lockObject, claimBackground, collectedObject;
    Ref<Image> iconImage;
    Ref<Text> infoText;
    /// Optional; raised by a tap while it is locked.
    EventChannel* clickFailEvent = nullptr;

    int _step = 0;
    RewardModel _reward;
};

}  // namespace game::battle_pass
