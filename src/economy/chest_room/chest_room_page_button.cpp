#include "economy/chest_room/chest_room_page.h"
#include "economy/chest_room/chest_room_system.h"
#include "economy/chest_room/key_slot_view.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "roster/loadout/loadout_panel_view.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/line_info_manager.h"

namespace game::chest_room {

/// The way to the room on the Mission tab, which also shows the keys held.
class ChestRoomPageButton final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("keySlots", keySlots);
        fields.Shared("currentMissionIndex", currentMissionIndex);
        fields.Shared("chestRoomSystem", chestRoomSystem);
        fields.Child("actionIndicator", actionIndicator, "Indicator");
    }

private:
    void OnCreate() override {
        chestRoomSystem->playerKeyAmount->OnChanged.Listen(this, &ChestRoomPageButton::UpdateKeySlots);
        Get<Button>()->onClick.Listen(this, &ChestRoomPageButton::OnClickButton);
        UpdateKeySlots();
    }

    void UpdateKeySlots() {
        KeySlotView::ShowCount(keySlots, chestRoomSystem->playerKeyAmount->Get());
        actionIndicator->SetActive(chestRoomSystem->IsEnoughKeyCollected());
        GetObject().SetActive(chestRoomSystem->isChestRoomSystemEnabled->Get() &&
                              chestRoomSystem->chestRoomConfig.StartLevel < currentMissionIndex->Get());
    }

    void OnClickButton() {
        audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
        if (!chestRoomSystem->IsEnoughKeyCollected())
            return ui::LineInfoManager::Show(Translate(TEXT_KEY("need_more_keys")));
        StartRoutine(Visit());
    }

    Routine Visit() {
        co_await ChestRoomPage::VisitIfDue();
        // The room lies over the Mission tab: what it gave (grenades, medkits, cards, a weapon equipped) must show on
        // the loadout below it at once.
        if (auto* panel = ui::PanelManager::Find<loadout::LoadoutPanelView>(); panel && panel->IsVisible()) {
            panel->Refresh();
        }
    }

    std::vector<Ref<KeySlotView>> keySlots;
    IntVariable* currentMissionIndex = nullptr;
    ChestRoomSystem* chestRoomSystem = nullptr;
    Ref<Object> actionIndicator;
};
REGISTER_COMPONENT(ChestRoomPageButton);

}  // namespace game::chest_room
