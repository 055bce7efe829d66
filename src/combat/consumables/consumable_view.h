#pragma once

#include "shell/ui/page.h"

namespace game::consumables {

/// The part of the HUD that holds the grenade and medkit buttons.
class ConsumableView final : public ui::Page {
public:
    void Describe(Fields& fields) override;

    /// Only from the mission at which consumables begin.
    void Show();
    void Hide() { View().Hide(); }

private:
    void OnStart() override { Show(); }

    IntVariable* consumableStartIndex = nullptr;
    BoolVariable* consumableEnabled = nullptr;
    IntVariable* currentMissionIndex = nullptr;
};

}  // namespace game::consumables
