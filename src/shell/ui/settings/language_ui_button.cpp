/*
 * Shows one language as a button and makes that language the current one when clicked. The buttons
 * hold no references to each other: a click raises the shared languageChanged channel, each
 * listening button drops its highlight, and the clicked one then takes its own back. Init must run
 * first, since it stores the name and attaches both listeners.
 */
#include "shell/ui/settings/language_ui_button.h"

#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"

namespace game::ui {

REGISTER_COMPONENT(LanguageUIButton);

void LanguageUIButton::Describe(Fields& fields) {
    fields.Child("text", text, "Label");
    fields.Child("selectedMark", selectedMark);
    fields.Require("selectedBackground", selectedBackground);
    fields.Require("unselectedBackground", unselectedBackground);
    fields.Shared("languageChanged", languageChanged);
}

void LanguageUIButton::Init(std::string languageName, bool isActiveLanguage) {
    _languageName = std::move(languageName);
    GetObject().SetActive(true);
    GetObject().SetName(_languageName);
    text->SetKey(_languageName);
    Get<Button>()->onClick.Listen(this, &LanguageUIButton::OnClick);
    languageChanged->Listen(this, &LanguageUIButton::SetDeselected);
    UpdateView(isActiveLanguage);
}

void LanguageUIButton::UpdateView(bool isSelected) {
    Get<Image>()->sprite = isSelected ? selectedBackground : unselectedBackground;
    selectedMark->SetActive(isSelected);
}

void LanguageUIButton::OnClick() {
    Use<Localization>().SetLanguage(_languageName);
    // Comes before UpdateView(true) because this button listens too and deselects itself here; in
    // the other order it would lose its own highlight.
    languageChanged->Raise();
    UpdateView(true);
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
}

}  // namespace game::ui
