#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
}

namespace game::ui {
class UISafeArea;
}

namespace game::hud {

/// The frame of the HUD, with the pause button. It keeps out of the picture during bullet time.
class GameHudManager final : public ui::Page {
public:
    void Describe(Fields& fields) override;

    /// As the level starts to be played.
    void Init();
    void Show();
    void Hide() { View().Hide(); }

    Ref<Button> pauseButton;

private:
    void OnCreate() override;
    void OnBulletTime(bool isOn);

    /// The buttons at the foot of the screen, which make way for a banner.
    Ref<ui::UISafeArea> buttonRow;
    BoolVariable* bannerVisibility = nullptr;
    BoolVariable* isArrowOnAir = nullptr;
    BoolVariable* isPlaying = nullptr;
    BoolVariable* isBulletTime = nullptr;
};

}  // namespace game::hud
