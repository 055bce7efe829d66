#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
}

namespace game::ui {

/// The list of languages, inside the pause page.
class LanguagePanel final : public Page {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Show();
    void Hide();

private:
    void OnCreate() override;

    TemplatePath languageTemplate;
    Ref<Object> languageParent;
    Ref<Object> content;
    Ref<Button> exitTouchArea;
    Ref<Button> resumeButton;
};

}  // namespace game::ui
