/*
 * Draws one level of the pass and matches it to the player's pass level. Init fixes the level
 * number and hands each reward its step index, and Refresh then paints the state from the shared
 * battle pass system. Apart from both, LateUpdate hides the content while the step is outside the
 * mask, which it can do only after Init has set that mask.
 */
#include "economy/battle_pass/pass_step_item.h"

#include "economy/battle_pass/battle_pass_system.h"
#include "economy/battle_pass/pass_reward_item.h"
#include "platform/ui/ui.h"
#include "shell/ui/rect_transform_functions.h"

namespace game::battle_pass {

REGISTER_COMPONENT(PassStepItem);

void PassStepItem::Describe(Fields& fields) {
    fields.Shared("battlePassSystem", battlePassSystem);
    fields.Child("content", content, "StepContent");
    fields.Add("freeItemParent", freeItemParent);
    fields.Add("premiumItemParent", premiumItemParent);
    fields.Child("levelText", levelText);
    fields.Child("activeBackground", activeBackground);
    fields.Child("passiveBackground", passiveBackground);
    fields.Child("pointLine", pointLine);
    fields.Child("progressionLine", progressionLine);
}

void PassStepItem::Init(int level, Object& renderMask) {
    _level = level;
    _renderMask = &renderMask;
    levelText->SetText(std::to_string(level));
    // The line leads to the next level, so the last level has none: with 10 steps, level 11 hides
    // it.
    progressionLine->GetObject().Parent()->SetActive(level <= battlePassSystem->StepCount());
    for (PassRewardItem* reward : {freeItemParent, premiumItemParent}) {
        // Steps count from 0 and start at level 2, so level 2 takes step 0 and level 1 passes -1.
        if (reward) reward->Init(level - 2);
    }
}

void PassStepItem::Refresh(bool isAnimated) {
    constexpr float FillDuration = 0.5F;
    const int passLevel = battlePassSystem->passLevel->Get();
    activeBackground->SetActive(_level <= passLevel);
    passiveBackground->SetActive(_level > passLevel);
    pointLine->SetActive(_level == passLevel);
    // A fill still running from an earlier refresh would overwrite the amount set next.
    KillTweens(this);
    progressionLine->fillAmount = _level < passLevel ? 1 : 0;
    if (_level == passLevel) {
        TweenFill(this, *progressionLine, battlePassSystem->LevelProgress(), isAnimated ? FillDuration : 0);
    }
    for (PassRewardItem* reward : {freeItemParent, premiumItemParent}) {
        if (reward) reward->Refresh();
    }
}

void PassStepItem::LateUpdate() {
    constexpr float LeastMove = 0.1F;
    const Vec3 position = GetObject().Position();
    // The distance is taken from the last tested position, not from the last frame, so a slow
    // scroll adds up: with moves of 0.04, the third one (0.12) brings a new test.
    if (!_renderMask || (_lastPosition && Distance(position, *_lastPosition) <= LeastMove)) return;
    _lastPosition = position;
    content->SetActive(ui::RectTransformFunctions::IsInsideOrCutWith(*_renderMask, GetObject()));
}

}  // namespace game::battle_pass
