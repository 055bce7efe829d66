/*
 * Lists the languages as buttons and pops the panel open. Init creates the buttons, Show fades the
 * page in while its content scales up, and both the touch area and the close button lead to Hide.
 */
#include "shell/ui/settings/language_panel.h"

#include "platform/services/localization.h"
#include "platform/ui/button.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/settings/language_ui_button.h"

namespace game::ui {

REGISTER_COMPONENT(LanguagePanel);

namespace {
constexpr float PopSeconds = 0.3F;
}

void LanguagePanel::Describe(Fields& fields) {
    fields.Require("languageTemplate", languageTemplate);
    fields.Child("languageParent", languageParent);
    fields.Child("content", content, "Frame");
    fields.Child("exitTouchArea", exitTouchArea, "Dim");
    fields.Child("resumeButton", resumeButton, "CloseButton");
}

void LanguagePanel::OnCreate() {
    exitTouchArea->onClick.Listen(this, &LanguagePanel::Hide);
    resumeButton->onClick.Listen(this, &LanguagePanel::Hide);
}

void LanguagePanel::Init() {
    const auto& localization = Use<Localization>();
    // Adds to the parent without clearing it, so a second call would list the languages twice.
    for (const std::string& name : localization.Languages()) {
        Instantiate<LanguageUIButton>(languageTemplate, languageParent)
            ->Init(name, name == localization.CurrentLanguage());
    }
}

void LanguagePanel::Show() {
    View().Show();
    // A pop still running from an earlier Show would go on changing the scale reset below.
    KillTweens(content);
    content->SetLocalScale(0);
    // OutBack overshoots 1 before it settles; real time keeps the pop in step with the page's
    // fade.
    TweenScale(this, *content, 1, PopSeconds).SetEase(Ease::OutBack).RealTime();
}

void LanguagePanel::Hide() {
    View().Hide();
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
}

}  // namespace game::ui
