/*
 * Declares a button for one language, which learns through a shared event channel that the
 * selection has moved.
 */
#pragma once

#include "platform/ui/sprite.h"
#include "shell/game.h"

namespace platform {
class Text;
}

namespace game::ui {

class LanguageUIButton final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The name of a language is also its text key.
    void Init(std::string languageName, bool isActiveLanguage);

private:
    void UpdateView(bool isSelected);
    void OnClick();
    // Also runs on the raise from this button's own OnClick, which selects it again afterwards.
    void SetDeselected() { UpdateView(false); }

    Ref<Text> text;
    Ref<Object> selectedMark;
    Sprite selectedBackground;
    Sprite unselectedBackground;
    EventChannel* languageChanged = nullptr;

    std::string _languageName;
};

}  // namespace game::ui
