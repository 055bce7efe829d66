#include "platform/services/localization.h"
#include "platform/ui/button.h"
#include "shell/ui/line_info_manager.h"

namespace game::ui {

/// On a tab without content.
class DisabledNavBarItem final : public Component {
public:
    void Describe(Fields& fields) override { fields.Child("itemButton", itemButton, "."); }

private:
    void OnCreate() override {
        // The toast sounds the refusal.
        itemButton->onClick.Listen(this, [] { LineInfoManager::Show(Translate(TEXT_KEY("coming_soon"))); });
    }

    Ref<Button> itemButton;
};

REGISTER_COMPONENT(DisabledNavBarItem);

}  // namespace game::ui
