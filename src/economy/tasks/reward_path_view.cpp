#include "economy/tasks/reward_path_view.h"

#include "economy/chests/chest_system.h"
#include "economy/tasks/task_system.h"
#include "platform/ui/ui.h"

namespace game::tasks {

REGISTER_COMPONENT(RewardSlot);
REGISTER_COMPONENT(RewardPathView);

void RewardSlot::Describe(Fields& fields) {
    fields.Child("rewardParent", rewardParent, "Chest");
    fields.Child("backgroundImage", backgroundImage, "Chest");
    fields.Child("stem", stem);
    fields.Child("claimBorder", claimBorder);
    fields.Child("shine", shine);
    fields.Child("claimedMark", claimedMark);
    fields.Child("iconImage", iconImage);
    fields.Require("defaultBackgroundSprite", defaultBackgroundSprite);
    fields.Require("completedBackgroundSprite", completedBackgroundSprite);
    fields.Require("offsets", offsets);
}

void RewardSlot::Init(const std::string& chestKey, Direction itemDirection, Callback<> onCollect) {
    const Vec3 offset = offsets.at(static_cast<std::size_t>(itemDirection));
    Rect::Of(*rewardParent).SetAnchoredPosition(Vec2(offset));
    Rect::Of(*stem).SetAnchoredPosition(Vec2(offset) / 2.0F);
    if (const chests::ChestModel* chest = Asset<chests::ChestSystem>().chestConfig->Find(chestKey)) {
        _lockedIcon = chest->iconLocked;
        _unlockedIcon = chest->iconUnlocked;
    }
    rewardParent->Get<Button>()->onClick.Listen(this, [this, onCollect] {
        if (_itemState != State::Unlocked) return;
        SetState(State::Collected);
        onCollect();
    });
}

void RewardSlot::SetState(State state) {
    _itemState = state;
    backgroundImage->sprite = state == State::Locked ? defaultBackgroundSprite : completedBackgroundSprite;
    claimBorder->SetActive(state == State::Unlocked);
    shine->SetActive(state == State::Unlocked);
    claimedMark->SetActive(state == State::Collected);
    iconImage->sprite = state == State::Collected ? _unlockedIcon : _lockedIcon;
}

void RewardPathView::Describe(Fields& fields) {
    fields.Shared("taskSystem", taskSystem);
    fields.Child("scrollbar", scrollbar, "Bar");
    fields.Child("itemParent", itemParent, "Slots");
    fields.Require("slotTemplate", slotTemplate);
}

void RewardPathView::Init(Callback<int> onCollected) {
    using enum RewardSlot::Direction;
    const auto& path = taskSystem->progressionDataList;
    for (int i = 0; const TaskProgressionRewardData& data : path) {
        const auto direction = &data == &path.back() ? Side : i % 2 == 0 ? Up : Down;
        _slots.emplace_back(Instantiate<RewardSlot>(slotTemplate, itemParent))
            ->Init(data.chestKey, direction, {this, [onCollected, slot = i++] { onCollected(slot); }});
    }
    scrollbar->SetValue(Share());
    UpdateSlots();
}

float RewardPathView::Share() const {
    return Clamp01(static_cast<float>(taskSystem->progressionXP->Get()) / TaskSystem::PathLength);
}

void RewardPathView::UpdateExp() {
    constexpr float FillDuration = 0.3F;
    TweenSlider(this, *scrollbar, Share(), FillDuration).SetEase(Ease::InOutSine);
    UpdateSlots();
}

void RewardPathView::Clear() {
    KillTweens(this);
    scrollbar->SetValue(0);
    UpdateSlots();
}

void RewardPathView::UpdateSlots() {
    using enum RewardSlot::State;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const bool isReached = taskSystem->IsSlotReached(static_cast<int>(i));
        _slots[i]->SetState(taskSystem->progressionDataList[i].collected ? Collected : isReached ? Unlocked : Locked);
    }
}

}  // namespace game::tasks
