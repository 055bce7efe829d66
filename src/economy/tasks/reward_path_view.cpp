/*
 * Lays out a slot for each entry of the system's progression list and keeps the bar and the slots
 * in step with the experience. Init must come first, since the other methods work on the slots it
 * creates; a tap on an unlocked slot comes back through onCollected with the slot's index.
 */
#include "economy/tasks/reward_path_view.h"

#include "economy/tasks/reward_slot.h"
#include "economy/tasks/task_system.h"
#include "platform/ui/ui.h"

namespace game::tasks {

REGISTER_COMPONENT(RewardPathView);

void RewardPathView::Describe(Fields& fields) {
    fields.Shared("taskSystem", taskSystem);
    fields.Child("scrollbar", scrollbar, "Bar");
    fields.Child("itemParent", itemParent, "Slots");
    fields.Require("slotTemplate", slotTemplate);
}

void RewardPathView::Init(const Callback<int>& onCollected) {
    using enum RewardSlot::Direction;
    const auto& path = taskSystem->progressionDataList;
    for (int i = 0; const TaskProgressionRewardData& data : path) {
        // The last chest stands at the side and the others alternate: five give Up, Down, Up,
        // Down, Side.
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
    // A fill still running would move the bar away from zero again.
    KillTweens(this);
    scrollbar->SetValue(0);
    UpdateSlots();
}

bool RewardPathView::IsRewardAvailable() const {
    // Reads the states left by the last UpdateSlots, so UpdateExp has to run first after the
    // experience changes.
    return std::ranges::any_of(_slots, [](RewardSlot* slot) { return slot->ItemState == RewardSlot::State::Unlocked; });
}

void RewardPathView::UpdateSlots() {
    using enum RewardSlot::State;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const bool isReached = taskSystem->IsSlotReached(static_cast<int>(i));
        _slots[i]->SetState(taskSystem->progressionDataList[i].collected ? Collected : isReached ? Unlocked : Locked);
    }
}

}  // namespace game::tasks
