#pragma once

#include "shell/system.h"

namespace game::consumables {

/// The player's grenades and medkits. Their counts are saved in the player's record.
class ConsumableSystem final : public System {
public:
    static constexpr std::string_view GrenadeKey = "grenade";
    static constexpr std::string_view MedkitKey = "medkit";

    void Describe(Fields& fields) override;
    void LoadRemoteConfig() override;

    /// Does nothing for another key, or while the feature is off. Saves nothing.
    void AddItem(std::string_view key, int amount);

    IntVariable* grenadeAmount = nullptr;
    IntVariable* medKitAmount = nullptr;
    IntVariable* grenadeRvRewardAmount = nullptr;
    IntVariable* medKitRvRewardAmount = nullptr;
    IntVariable* consumableStartIndex = nullptr;
    BoolVariable* consumableEnabled = nullptr;
};

}  // namespace game::consumables
