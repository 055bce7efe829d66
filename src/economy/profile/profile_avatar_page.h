/*
 * Declares the avatar picker and its cell. The page owns no choice of its own: the chosen id lives
 * in the league system, and the cells report taps back through the callback given to Init.
 */
#pragma once

#include "platform/ui/sprite.h"
#include "shell/ui/page.h"

namespace platform {
class Button;
class Image;
}  // namespace platform
namespace game::league {
class LeagueSystem;
}

namespace game::profile {

class ProfileAvatarItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(int id, Sprite sprite, const Callback<int>& onAvatarSelected);
    // Only switches the marker; the page calls it on each cell after a choice, so that one mark
    // replaces another.
    void SetSelected(bool state) { selectedObject->SetActive(state); }

private:
    Ref<Image> avatarImage;
    Ref<Object> selectedObject;
    Ref<Button> button;
};

class ProfileAvatarPage final : public ui::Page {
public:
    void Describe(Fields& fields) override;
    void Show();
    void Hide() { View().Hide(); }

private:
    void OnCreate() override;
    void OnAvatarSelected(int id);

    league::LeagueSystem* leagueSystem = nullptr;
    Ref<Object> avatarParent;
    Ref<Button> closeButton, backgroundButton;

    /// By avatar id.
    std::vector<Ref<ProfileAvatarItem>> _items;
};

}  // namespace game::profile
