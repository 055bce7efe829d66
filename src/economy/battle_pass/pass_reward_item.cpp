/*
 * Shows one reward of a step, free or premium, and lets the player collect it. Init picks the
 * reward, and ItemState then derives the state afresh from the system's shared data, so the item
 * stores none of its own. Refresh draws that state, and a click either collects and grants the
 * reward or explains why it cannot.
 */
#include "economy/battle_pass/pass_reward_item.h"

#include "economy/battle_pass/battle_pass_system.h"
#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/line_info_manager.h"

namespace game::battle_pass {

REGISTER_COMPONENT(PassRewardItem);

using ui::LineInfoManager;

void PassRewardItem::Describe(Fields& fields) {
    fields.Shared("battlePassSystem", battlePassSystem);
    fields.Require("path", RewardPathType);
    fields.Child("lockObject", lockObject);
    fields.Child("claimBackground", claimBackground);
    fields.Child("collectedObject", collectedObject);
    fields.Child("iconImage", iconImage, "Icon");
    fields.Child("infoText", infoText, "Plate/Label");
    fields.Add("clickFailEvent", clickFailEvent);
}

void PassRewardItem::Init(int step) {
    _step = step;
    _view =
        RewardView::For(battlePassSystem->passModelList.at(static_cast<std::size_t>(step)).RewardOf(RewardPathType));
    // Without a view no click is listened to, so OnClick can rely on `_view`.
    if (!_view) return;
    iconImage->sprite = _view->Icon();
    infoText->SetText(_view->Info());
    Get<Button>()->onClick.Listen(this, &PassRewardItem::OnClick);
}

// Null while the step is not reached. The pointer leads into a vector that grows with each level,
// so fetch it anew rather than keep it.
PassStepData* PassRewardItem::StepData() const {
    auto& reached = battlePassSystem->unlockedPassStepData;
    return _step < std::ssize(reached) ? &reached[static_cast<std::size_t>(_step)] : nullptr;
}

PassRewardItem::State PassRewardItem::ItemState() const {
    PassStepData* step = StepData();
    if (!step) return State::Locked;
    // Tested before the premium flag, so a collected reward shows as collected whatever that flag
    // says.
    if (step->IsCollected(RewardPathType)) return State::Collected;
    return RewardPathType == PathType::Free || battlePassSystem->hasPremiumPass->Get() ? State::Available
                                                                                       : State::Locked;
}

void PassRewardItem::Refresh() {
    const State state = ItemState();
    lockObject->SetActive(state == State::Locked);
    claimBackground->SetActive(state == State::Available);
    collectedObject->SetActive(state == State::Collected);
    infoText->GetObject().SetActive(state != State::Available);
}

void PassRewardItem::OnClick() {
    if (ItemState() != State::Available) return Fail();
    // Marks the reward as collected before it is granted, so that another click during the grant
    // fails.
    Collect();
    _view->Grant(GetObject());
}

// Needs a reached step, which the Available state guarantees; otherwise StepData is null.
void PassRewardItem::Collect() {
    StepData()->IsCollected(RewardPathType) = true;
    battlePassSystem->SaveData(true);
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("reward_pop"));
    Refresh();
}

// A collected reward brings only its message. A step not yet reached brings a message and the
// event, and a reached premium reward without the pass brings the event alone.
void PassRewardItem::Fail() {
    if (ItemState() == State::Collected) return LineInfoManager::Show(Translate(TEXT_KEY("reward_collected")));
    if (!StepData()) LineInfoManager::Show(Translate(TEXT_KEY("level_error")));
    if (clickFailEvent) clickFailEvent->Raise();
}

}  // namespace game::battle_pass
