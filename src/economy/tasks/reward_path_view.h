#pragma once

#include "platform/ui/sprite.h"
#include "shell/game.h"

namespace platform {
class Image;
class Slider;
}  // namespace platform

namespace game::tasks {

class TaskSystem;

/// One chest of the path.
class RewardSlot final : public Component {
public:
    enum class State { Locked, Unlocked, Collected };
    /// Where it stands from the bar.
    enum class Direction { Up, Down, Side };

    void Describe(Fields& fields) override;
    void Init(const std::string& chestKey, Direction itemDirection, Callback<> onCollect);
    void SetState(State state);

private:
    Ref<Object> rewardParent, stem, claimBorder, shine, claimedMark;
    Ref<Image> backgroundImage, iconImage;
    Sprite defaultBackgroundSprite, completedBackgroundSprite;
    /// By direction.
    std::vector<Vec3> offsets;

    State _itemState = State::Locked;
    Sprite _lockedIcon, _unlockedIcon;
};

/// The bar of experience with the chests along it.
class RewardPathView final : public Component {
public:
    void Describe(Fields& fields) override;
    /// `onCollected` is given the slot.
    void Init(Callback<int> onCollected);
    void UpdateExp();
    void Clear();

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
