#include "shell/ui/panel_manager.h"

namespace game::ui {

/// Lets a scene place a page on the main canvas, where the loaded pages can order themselves around it. The page starts
/// behind the others and goes with the scene.
class MainCanvasGuest final : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("page", page); }

private:
    void OnCreate() override {
        _guest = Instantiate(page, PanelManager::MainCanvas());
        _guest->SetAsFirstSibling();
    }
    void OnDestroy() override {
        if (_guest) _guest->Destroy();
    }

    TemplatePath page;
    Ref<Object> _guest;
};

REGISTER_COMPONENT(MainCanvasGuest);

}  // namespace game::ui
