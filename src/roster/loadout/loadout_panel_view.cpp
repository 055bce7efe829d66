#include "roster/loadout/loadout_panel_view.h"

#include "roster/loadout/loadout_items.h"
#include "shell/ui/navigation/navigation_bar_view.h"

namespace game::loadout {

REGISTER_COMPONENT(LoadoutPanelView);

void LoadoutPanelView::Describe(Fields& fields) {
    fields.Child("weaponItem", weaponItem);
    fields.Child("soldierItem", soldierItem);
    fields.Child("grenadeItem", grenadeItem);
    fields.Child("medkitItem", medkitItem);
    fields.Shared("loadoutEnabled", loadoutEnabled);
}

// Switched on again, it is the Mission tab that brings it back.
void LoadoutPanelView::OnCreate() {
    loadoutEnabled->OnChanged.Listen(this, [this](bool state) {
        if (!state) Hide();
    });
}

void LoadoutPanelView::Show() {
    if (!loadoutEnabled->Get()) return;

    // Right behind the bar: over the mission page, and under the pop-ups that are placed in front of the bar.
    if (const auto* bar = ui::PanelManager::Find<ui::NavigationBarView>()) {
        GetObject().SetAsLastSibling();
        GetObject().SetSiblingIndex(bar->GetObject().SiblingIndex());
    }
    View().Show();
    Refresh();
}

void LoadoutPanelView::Refresh() {
    weaponItem->Show();
    soldierItem->Show();
    grenadeItem->Show();
    medkitItem->Show();
}

}  // namespace game::loadout
