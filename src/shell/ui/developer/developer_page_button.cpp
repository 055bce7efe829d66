#include "platform/ui/button.h"
#include "shell/ui/developer/developer_page.h"

namespace game::ui {

/// An unmarked button that opens the developer page after enough taps.
class DeveloperPageButton final : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("taps", taps); }

private:
    void OnCreate() override { Get<Button>()->onClick.Listen(this, &DeveloperPageButton::OnClick); }
    void OnClick() {
        if (++_counter < taps) return;
        _counter = 0;
        PanelManager::Get<DeveloperPage>()->Show();
    }

    int taps = 0;
    int _counter = 0;
};

REGISTER_COMPONENT(DeveloperPageButton);

}  // namespace game::ui
