/*
 * Lists the league's avatars and lets the player pick one. OnCreate builds the cells in the order
 * of leagueSystem->userAvatars, and that position is the avatar's id. Opening the page and tapping
 * a cell both end in OnAvatarSelected, which writes the id to the league's avatarID and then moves
 * the marker, so a choice takes effect at once with no confirm step.
 */
#include "economy/profile/profile_avatar_page.h"

#include "economy/league/league_system.h"
#include "platform/ui/ui.h"

namespace game::profile {

REGISTER_COMPONENT(ProfileAvatarItem);
REGISTER_COMPONENT(ProfileAvatarPage);

void ProfileAvatarItem::Describe(Fields& fields) {
    fields.Child("avatarImage", avatarImage);
    fields.Child("selectedObject", selectedObject);
    fields.Child("button", button, ".");
}

void ProfileAvatarItem::Init(int id, Sprite sprite, const Callback<int>& onAvatarSelected) {
    avatarImage->sprite = sprite;
    // Captures copies, because the page passes a temporary callback that is gone once Init
    // returns.
    button->onClick.Listen(this, [id, onAvatarSelected] { onAvatarSelected(id); });
}

void ProfileAvatarPage::Describe(Fields& fields) {
    fields.Shared("leagueSystem", leagueSystem);
    fields.Child("avatarParent", avatarParent);
    fields.Child("closeButton", closeButton);
    fields.Child("backgroundButton", backgroundButton, "Dim");
}

void ProfileAvatarPage::OnCreate() {
    closeButton->onClick.Listen(this, &ProfileAvatarPage::Hide);
    backgroundButton->onClick.Listen(this, &ProfileAvatarPage::Hide);
    for (int id = 0; const Sprite& avatar : leagueSystem->userAvatars) {
        _items.emplace_back(Instantiate<ProfileAvatarItem>("ProfileAvatarItem", avatarParent))
            ->Init(id++, avatar, {this, &ProfileAvatarPage::OnAvatarSelected});
    }
}

void ProfileAvatarPage::Show() {
    View().Show();
    OnAvatarSelected(leagueSystem->avatarID->Get());
}

void ProfileAvatarPage::OnAvatarSelected(int id) {
    leagueSystem->avatarID->Set(id);
    // Compares positions: id 2 marks the third cell and clears the rest.
    for (int other = 0; ProfileAvatarItem * item : _items) item->SetSelected(other++ == id);
}

}  // namespace game::profile
