#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace game::energy {

class EnergySystem;

/// The energy counter below the currencies. At zero it counts down to the next point.
class EnergyView final : public ui::Page {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    void SetInfo();

    Ref<Text> infoValue;

private:
    void OnCreate() override;
    void OnClick();
    void WriteAmount(int amount);
    void WriteCountdown();

    EnergySystem* energySystem = nullptr;
    Ref<Object> infinityIcon;
    Ref<Button> button;

    Tween _tick;
    int _lastValue = 0;
};

}  // namespace game::energy
