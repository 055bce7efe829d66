/*
 * Ties the League tab to its page: showing the tab fetches and opens the LeaguePage, hiding the
 * tab closes that same page, and a show of the surrounding panel renews the lock. OnStart wires
 * all of this once, and only if the league is enabled at that moment.
 */
#include "economy/league/league_page.h"
#include "economy/league/league_system.h"
#include "platform/ui/ui.h"
#include "shell/ui/navigation/locked_navbar_item.h"
#include "shell/ui/navigation/nav_bar_item.h"
#include "shell/ui/panel_manager.h"

namespace game::league {

/// Opens and closes the league page with its tab, and keeps the tab's lock.
class LeagueNavbarItem final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Shared("leagueSystem", leagueSystem);
        fields.Child("lockedNavbarItem", lockedNavbarItem, ".");
        fields.Child("comingSoonObject", comingSoonObject, "ComingSoonTab");
    }

private:
    void OnStart() override {
        const bool isEnabled = leagueSystem->leagueEnabled->Get();
        comingSoonObject->SetActive(!isEnabled);
        // With the league off, the item hides itself and leaves before any listener is attached,
        // so the tab stays without effect.
        if (!isEnabled) return GetObject().SetActive(false);

        auto* tab = Get<ui::NavBarItem>();
        tab->itemButton->onClick.Listen(lockedNavbarItem.Get(), &ui::LockedNavbarItem::OnClick);
        tab->onShowCallback.Listen(this, [this] {
            _page = ui::PanelManager::Get<LeaguePage>();
            _page->Show();
        });
        tab->onHideCallback.Listen(this, [this] {
            // The reference is cleared as it is read, so a hide without an open page does nothing.
            if (LeaguePage* page = std::exchange(_page, nullptr)) page->Hide();
        });
        GetInParent<ui::PanelView>()->onShow.Listen(this, &LeagueNavbarItem::RefreshLock);
        RefreshLock();
    }

    void RefreshLock() { lockedNavbarItem->Show(!leagueSystem->IsActive(), leagueSystem->MissionsUntilActive()); }

    LeagueSystem* leagueSystem = nullptr;
    Ref<ui::LockedNavbarItem> lockedNavbarItem;
    Ref<Object> comingSoonObject;

    Ref<LeaguePage> _page;
};
REGISTER_COMPONENT(LeagueNavbarItem);

}  // namespace game::league
