#pragma once

#include "combat/player/character_state.h"

namespace game::allies {
class SupportSoldier;
}
namespace game::hits {
class DamageReceiver;
}
namespace game::player {
class SpotController;
}

namespace game::enemies {

/// The target of one volley, as it was when the volley began.
struct EnemyTargetInfo {
    player::CharacterState CurrentState = player::CharacterState::Idle;
    Ref<hits::DamageReceiver> DamageReceiver;
    Ref<player::SpotController> SpotController;
    Vec3 TargetPosition{0};
};

/// Whom the riflemen shoot at: one of the registered allies while any lives, else the player.
class EnemyTargetSystem final : public DataAsset {
public:
    EnemyTargetInfo GetTargetInfo();
    /// The dead are not taken.
    void RegisterSupportSoldier(allies::SupportSoldier* soldier);
    void ClearAllSoldiers() { _registeredSoldiers.clear(); }

private:
    std::vector<Ref<allies::SupportSoldier>> _registeredSoldiers;
};

}  // namespace game::enemies
