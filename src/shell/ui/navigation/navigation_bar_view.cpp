#include "shell/ui/navigation/navigation_bar_view.h"

namespace game::ui {

REGISTER_COMPONENT(NavigationBarView);

void NavigationBarView::Describe(Fields& fields) {
    fields.Shared("currentNavbarIndex", currentNavbarIndex);
    fields.Child("missionItemPointTarget", missionItemPointTarget);
}

void NavigationBarView::Show(Tab targetTab) {
    View().Show();
    currentNavbarIndex->Set(static_cast<int>(targetTab));
}

void NavigationBarView::Hide() {
    View().Hide();
    currentNavbarIndex->Set(NoTab);
}

// The index outlives the bar, and a tab only opens on a change of it.
void NavigationBarView::OnCreate() {
    currentNavbarIndex->Set(NoTab);
}

}  // namespace game::ui
