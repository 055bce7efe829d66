#pragma once

#include "shell/game.h"

namespace game::armory {

/// The bar that shows while the selected weapon's model is loading.
class WeaponDownloadingInfo final : public Component {
public:
    /// Shows the bar, filled from 0 to 1.
    void Fill(float value);
    void Hide() { GetObject().SetActive(false); }
};

}  // namespace game::armory
