#pragma once

#include "shell/game.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace game::ui {

/// One tab. A companion on its object opens and closes the tab's page from the two signals.
class NavBarItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// A locked tab ignores taps.
    bool IsLocked = false;
    Signal<> onShowCallback;
    Signal<> onHideCallback;
    Ref<Button> itemButton;
    Ref<Image> icon;

private:
    void OnCreate() override;
    void OnClick();
    void OnIndexChanged();
    void Animate();

    Ref<Image> background;
    Ref<Text> infoText;
    IntVariable* currentNavBarIndex = nullptr;

    bool _isSelected = false;
};

}  // namespace game::ui
