/*
 * Declares a page with a chapter name and two buttons; Hide only hides the view, so the button
 * listeners stay for the next Show.
 */
#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace game::results {

class MissionFailPanel final : public ui::Page {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide() { View().Hide(); }
    void RestartButtonClick();
    void BackToMenuButtonClick();

private:
    void OnCreate() override;

    Ref<Text> chapterName;
    Ref<Button> restartButton, backToMenuButton;
};

}  // namespace game::results
