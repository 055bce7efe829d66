/*
 * Binds the fields of rewards, steps and collected flags to their names in data. The flags of
 * PassStepData are part of the pass's save record, so a renamed key there no longer matches
 * existing saves.
 */
#include "economy/battle_pass/battle_pass_step.h"

namespace game::battle_pass {

void RewardModel::Describe(Fields& fields) {
    fields.Require("type", type);
    fields.Add("icon", icon);
    fields.Add("amount", amount);
    fields.Add("weaponKey", weaponKey);
    fields.Add("chestKey", chestKey);
}

void BattlePassStepModel::Describe(Fields& fields) {
    fields.Require("expRequirement", expRequirement);
    fields.Require("premiumReward", premiumReward);
    fields.Require("freeReward", freeReward);
}

void PassStepData::Describe(Fields& fields) {
    fields.Add("isPremiumRewardCollected", isPremiumRewardCollected);
    fields.Add("isFreeRewardCollected", isFreeRewardCollected);
}

}  // namespace game::battle_pass
