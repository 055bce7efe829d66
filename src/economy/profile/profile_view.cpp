#include "economy/profile/profile_view.h"

#include "economy/league/league_system.h"
#include "economy/profile/profile_page.h"
#include "platform/ui/ui.h"
#include "shell/ui/navigation/navigation_bar_view.h"
#include "shell/ui/panel_manager.h"

namespace game::profile {

REGISTER_COMPONENT(ProfileView);

void ProfileView::Describe(Fields& fields) {
    fields.Shared("leagueSystem", leagueSystem);
    fields.Child("button", button, "ProfileButton");
    fields.Child("nameText", nameText);
    fields.Child("avatarImage", avatarImage);
}

void ProfileView::OnCreate() {
    button->onClick.Listen(this, [this] {
        if (!_inside) ui::PanelManager::Get<ProfilePage>()->Show();
    });
    leagueSystem->avatarID->OnChanged.Listen(this, &ProfileView::Refresh);
    leagueSystem->nameVariable->OnChanged.Listen(this, &ProfileView::Refresh);
}

void ProfileView::Show(bool inside) {
    _inside = inside;
    GoBehindBar();
    View().Show();
    Refresh();
    // The tab's own page goes behind the bar after this, in the same frame, and would cover the badge.
    StartRoutine(GoBehindBarAgain());
}

// Whatever covers the bar covers the badge too.
void ProfileView::GoBehindBar() {
    if (auto* bar = ui::PanelManager::Find<ui::NavigationBarView>()) View().SetBehindOf(bar->GetObject());
}

Routine ProfileView::GoBehindBarAgain() {
    co_await NextFrame();
    if (IsVisible()) GoBehindBar();
}

void ProfileView::Refresh() {
    nameText->SetText(leagueSystem->nameVariable->Get());
    avatarImage->sprite = leagueSystem->Avatar(leagueSystem->avatarID->Get());
}

}  // namespace game::profile
