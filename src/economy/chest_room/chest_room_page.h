#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
class Image;
class ParticleEmitter;
class Text;
}  // namespace platform

namespace game::chest_room {

class BigPrizePanel;
class ChestRoomItemView;
class ChestRoomRewardedButton;
class ChestRoomSystem;
class KeySlotView;

/// One visit to the room. Every visit makes a new page.
class ChestRoomPage final : public ui::Page {
public:
    /// A visit if the player holds enough keys.
    static Routine VisitIfDue();

    void Describe(Fields& fields) override;
    /// The visit goes on even if the caller is destroyed.
    Routine ShowAndWaitUntilClose();
    void Hide();

private:
    void OnCreate() override;
    Routine Present();
    void SetBigPrizeInfo();
    void OnKeyAmountChanged(int keys);
    void OnChestOpened();

    ChestRoomSystem* chestRoomSystem = nullptr;
    TemplatePath chestTemplate;
    IntVariable* playerKeyAmount = nullptr;
    Ref<ChestRoomRewardedButton> moreKeysRewardedButton;
    Ref<Object> chestGrid, keySlotParent, bigPrizeSection, rewardedButtonGroup;
    std::vector<Ref<KeySlotView>> keySlots;
    Ref<Image> bigPrizeIcon;
    Ref<Text> bigPrizeDescriptionLabel;
    Ref<ParticleEmitter> bestPrizeAnnounceParticle;
    Ref<Button> noThanksButton, continueButton;
    Ref<BigPrizePanel> bigPrizePanel;

    std::vector<Ref<ChestRoomItemView>> _chests;
};

}  // namespace game::chest_room
