#pragma once

#include "shell/game.h"

namespace platform {
class Slider;
}

namespace game::tasks {

class RewardSlot;
class TaskSystem;

/// The bar of experience with the chests along it.
class RewardPathView final : public Component {
public:
    void Describe(Fields& fields) override;
    /// `onCollected` is given the slot.
    void Init(const Callback<int>& onCollected);
    void UpdateExp();
    void Clear();
    bool IsRewardAvailable() const;

private:
    float Share() const;
    void UpdateSlots();

    TaskSystem* taskSystem = nullptr;
    Ref<Slider> scrollbar;
    Ref<Object> itemParent;
    TemplatePath slotTemplate;

    std::vector<Ref<RewardSlot>> _slots;
};

}  // namespace game::tasks
