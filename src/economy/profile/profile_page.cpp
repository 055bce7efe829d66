/*
 * Shows the player's league, score, name and avatar, and lets the last two be edited. Edits go
 * straight to the league system's variables, and the page redraws the avatar when the variable
 * reports a change. Show reads every value afresh, so what changed while the page was closed is
 * picked up. Hide is where the edits are flushed to the save.
 */
#include "economy/profile/profile_page.h"

#include "economy/league/league_system.h"
#include "economy/profile/profile_avatar_page.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"
#include "shell/save/records.h"
#include "shell/ui/panel_manager.h"

namespace game::profile {

REGISTER_COMPONENT(ProfilePage);

void ProfilePage::Describe(Fields& fields) {
    fields.Shared("leagueSystem", leagueSystem);
    fields.Child("leagueImage", leagueImage);
    fields.Child("nameInputField", nameInputField);
    fields.Child("avatarImage", avatarImage);
    fields.Child("closeButton", closeButton);
    fields.Child("backgroundButton", backgroundButton, "Dim");
    fields.Child("chooseAvatarButton", chooseAvatarButton);
    fields.Child("scoreText", scoreText, "Score/Label");
}

void ProfilePage::OnCreate() {
    closeButton->onClick.Listen(this, &ProfilePage::Hide);
    backgroundButton->onClick.Listen(this, &ProfilePage::Hide);
    chooseAvatarButton->onClick.Listen(this, &ProfilePage::OnChooseAvatarClicked);
    // Writes at each change of the text, so Hide has no pending name to commit.
    nameInputField->onValueChanged.Listen(this,
                                          [this](const std::string& name) { leagueSystem->nameVariable->Set(name); });
    // The avatar page returns no result; a choice made there reaches this image through the
    // variable.
    leagueSystem->avatarID->OnChanged.Listen(this, &ProfilePage::OnAvatarChanged);
    // A season that ends under the page begins the next one at 0, perhaps in the next league.
    leagueSystem->OnLeagueCompleted.Listen(this, &ProfilePage::ShowSeason);
}

void ProfilePage::Show() {
    View().Show();
    ShowSeason();
    nameInputField->SetText(leagueSystem->nameVariable->Get());
    OnAvatarChanged(leagueSystem->avatarID->Get());
}

// Reads both values from the league system, so it serves the opening of the page and a season
// change alike.
void ProfilePage::ShowSeason() {
    leagueImage->sprite = leagueSystem->GetCurrentLeague().leagueIcon;
    scoreText->SetText(std::to_string(leagueSystem->scoreVariable->Get()));
}

// Both dismiss buttons end here, so either one plays the click and saves. Closing the view by
// another path would skip the flush.
void ProfilePage::Hide() {
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
    View().Hide();
    // The name and the avatar live in the league's record, which would otherwise wait for the next full save.
    save::Records::Flush();
}

void ProfilePage::OnAvatarChanged(int id) {
    avatarImage->sprite = leagueSystem->Avatar(id);
}

void ProfilePage::OnChooseAvatarClicked() {
    ui::PanelManager::Get<ProfileAvatarPage>()->Show();
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
}

}  // namespace game::profile
