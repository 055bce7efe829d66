#pragma once

#include "shell/game.h"

namespace platform {
class Image;
}
namespace game::ui {
class PanelView;
}

namespace game::enemies {

/// The gauge over an enemy's head that fills as he makes up his mind to raise the alarm.
class DetectionEffect final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(float duration);
    void Hide();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void BeginFill();
    void OnFull();
    void StopTension();

    Ref<Image> detectionImage, backgroundImage;
    IntReference health;
    Ref<ui::PanelView> _view;
    Tween _sequence;
    bool _isTense = false;
};

}  // namespace game::enemies
