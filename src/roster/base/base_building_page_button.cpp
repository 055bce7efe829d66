#include "platform/ui/button.h"
#include "roster/base/base_building_page.h"
#include "roster/base/base_building_system.h"
#include "shell/audio/sound_manager.h"

namespace game::base {

/// On the Mission tab. It decides once, when it is created, whether it is there at all.
class BaseBuildingPageButton final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Shared("baseBuildingSystem", baseBuildingSystem);
        fields.Child("button", button, ".");
    }

private:
    void OnCreate() override {
        button->onClick.Listen(this, [] {
            audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
            ui::PanelManager::Get<BaseBuildingPage>()->Show(false);
        });
        GetObject().SetActive(baseBuildingSystem->IsActive());
    }

    BaseBuildingSystem* baseBuildingSystem = nullptr;
    Ref<Button> button;
};
REGISTER_COMPONENT(BaseBuildingPageButton);

}  // namespace game::base
