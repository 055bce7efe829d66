#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace game::ui {

class LanguagePanel;
class SettingsView;

/// The settings in the menu, and the pause during a level.
class PausePage final : public Page {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnClickContinue();
    void OnClickBackToMenu();
    void OnClickLanguagePanelButton();

    Ref<Button> exitTouchArea;
    Ref<Button> resumeButton;
    Ref<Button> backToMenuButton;
    Ref<Button> languagePanelButton;
    Ref<SettingsView> settingsView;
    Ref<LanguagePanel> languagePanel;
    Ref<Object> content;
    Ref<Text> title;
    BoolVariable* isPlaying = nullptr;

    bool _hasPaused = false;
};

}  // namespace game::ui
