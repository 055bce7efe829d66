#include "platform/services/local/service_prompts.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace platform {

/// Hands the player's choice to the prompt that it stands for.
class PromptDialog final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("yesButton", yesButton);
        fields.Add("noButton", noButton);
    }

private:
    void OnCreate() override {
        if (yesButton) yesButton->onClick.Listen(this, [] { Use<ServicePrompts>().Answer(true); });
        if (noButton) noButton->onClick.Listen(this, [] { Use<ServicePrompts>().Answer(false); });
    }

    Ref<Button> yesButton, noButton;
};
REGISTER_COMPONENT(PromptDialog);

/// A row of buttons that light up to the one that was tapped.
class StarPicker final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("lit", lit);
        fields.Require("unlit", unlit);
    }

private:
    void OnCreate() override {
        for (Button* star : GetAllInChildren<Button>()) {
            star->onClick.Listen(this, [this, index = star->GetObject().SiblingIndex()] { LightUpTo(index); });
        }
    }
    void LightUpTo(int last) {
        for (const Object* star : GetObject().Children())
            star->Get<Image>()->sprite = star->SiblingIndex() <= last ? lit : unlit;
    }

    Sprite lit, unlit;
};
REGISTER_COMPONENT(StarPicker);

}  // namespace platform
