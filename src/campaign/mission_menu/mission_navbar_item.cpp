/*
 * Ties the mission page to its navigation tab: showing the tab fetches and shows the page, and
 * hiding the tab hides the page it remembered.
 */
#include "campaign/mission_menu/mission_page.h"
#include "shell/ui/navigation/nav_bar_item.h"

namespace game::mission_menu {

/// Opens and closes the mission page with its tab.
class MissionNavbarItem final : public Component {
private:
    void OnCreate() override {
        auto* tab = Get<ui::NavBarItem>();
        tab->onShowCallback.Listen(this, [this] {
            _mission = ui::PanelManager::Get<MissionPage>();
            _mission->Show();
        });
        tab->onHideCallback.Listen(this, [this] {
            // Forgets the page as it hides it, so a second hide without a show in between does
            // nothing.
            if (MissionPage* page = std::exchange(_mission, nullptr)) page->Hide();
        });
    }

    Ref<MissionPage> _mission;
};
REGISTER_COMPONENT(MissionNavbarItem);

}  // namespace game::mission_menu
