/*
 * Draws one chest of the reward path and lets it be collected once per unlock. A state set on the
 * slot is passed down to the card, and from there to the chest picture, so the three agree. Init
 * has to run before SetState, because it supplies the icons that the picture then chooses from.
 */
#include "economy/tasks/reward_slot.h"

#include "economy/chests/chest_system.h"
#include "platform/ui/ui.h"

namespace game::tasks {

using enum RewardSlot::State;

/// The picture of the chest.
class RewardPathItemView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Child("iconImage", iconImage);
        fields.Child("claimedImage", claimedImage);
        fields.Child("shineImage", shineImage);
    }

    void Init(Sprite lockedIcon, Sprite unlockedIcon) {
        _lockedIcon = lockedIcon;
        _unlockedIcon = unlockedIcon;
    }

    void SetState(RewardSlot::State state) {
        shineImage->SetActive(state == Unlocked);
        claimedImage->SetActive(state == Collected);
        // An unlocked chest still shows its locked icon and is marked by the shine; the other icon
        // appears on collecting.
        iconImage->sprite = state == Collected ? _unlockedIcon : _lockedIcon;
    }

private:
    Ref<Image> iconImage;
    Ref<Object> claimedImage, shineImage;

    Sprite _lockedIcon, _unlockedIcon;
};

/// The card on which it stands.
class RewardParent final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Child("itemView", itemView, ".");
        fields.Child("backgroundImage", backgroundImage, ".");
        fields.Child("claimBorderImage", claimBorderImage);
        fields.Require("defaultBackgroundSprite", defaultBackgroundSprite);
        fields.Require("completedBackgroundSprite", completedBackgroundSprite);
    }

    void SetState(RewardSlot::State state) {
        itemView->SetState(state);
        backgroundImage->sprite = state == Locked ? defaultBackgroundSprite : completedBackgroundSprite;
        claimBorderImage->SetActive(state == Unlocked);
    }

    Ref<RewardPathItemView> itemView;

private:
    Ref<Image> backgroundImage;
    Ref<Object> claimBorderImage;
    Sprite defaultBackgroundSprite, completedBackgroundSprite;
};

REGISTER_COMPONENT(RewardPathItemView);
REGISTER_COMPONENT(RewardParent);
REGISTER_COMPONENT(RewardSlot);

void RewardSlot::Describe(Fields& fields) {
    fields.Child("rewardParent", rewardParent, "Chest");
    fields.Child("stem", stem);
    fields.Require("offsets", offsets);
}

void RewardSlot::Init(const std::string& chestKey, Direction itemDirection, const Callback<>& onCollect) {
    // Needs an entry each for Up, Down and Side, in that order; at() throws when the index is out
    // of range.
    const Vec3 offset = offsets.at(static_cast<std::size_t>(itemDirection));
    Rect::Of(rewardParent->GetObject()).SetAnchoredPosition(Vec2(offset));
    // Half the offset puts the stem midway: a chest at (0, 120) gets its stem at (0, 60).
    Rect::Of(*stem).SetAnchoredPosition(Vec2(offset) / 2.0F);
    if (const chests::ChestModel* chest = Asset<chests::ChestSystem>().chestConfig->Find(chestKey)) {
        rewardParent->itemView->Init(chest->iconLocked, chest->iconUnlocked);
    }
    rewardParent->Get<Button>()->onClick.Listen(this, [this, onCollect] {
        if (ItemState != Unlocked) return;
        // Set before the callback: collecting the last chest resets the path's slots from inside
        // it, and a later Collected would overwrite that.
        SetState(Collected);
        onCollect();
    });
}

void RewardSlot::SetState(State state) {
    ItemState = state;
    rewardParent->SetState(state);
}

}  // namespace game::tasks
