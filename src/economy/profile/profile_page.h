#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
class Image;
class Text;
class TextField;
}  // namespace platform
namespace game::league {
class LeagueSystem;
}

namespace game::profile {

class ProfilePage final : public ui::Page {
public:
    void Describe(Fields& fields) override;
    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnAvatarChanged(int id);
    /// The league and the score of the season that runs.
    void ShowSeason();
    void OnChooseAvatarClicked();

    league::LeagueSystem* leagueSystem = nullptr;
    Ref<Image> leagueImage, avatarImage;
    Ref<TextField> nameInputField;
    Ref<Button> closeButton, backgroundButton, chooseAvatarButton;
    Ref<Text> scoreText;
};

}  // namespace game::profile
