#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform
namespace game::league {
class LeagueSystem;
}

namespace game::profile {

/// The badge with the player's avatar and name. The league shows it on the Mission and League tabs.
class ProfileView final : public ui::Page {
public:
    void Describe(Fields& fields) override;
    /// With `inside`, a tap does nothing.
    void Show(bool inside);
    void Hide() { View().Hide(); }

private:
    void OnCreate() override;
    void Refresh();
    void GoBehindBar();
    Routine GoBehindBarAgain();

    league::LeagueSystem* leagueSystem = nullptr;
    Ref<Button> button;
    Ref<Text> nameText;
    Ref<Image> avatarImage;

    bool _inside = false;
};

}  // namespace game::profile
