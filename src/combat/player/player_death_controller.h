#pragma once

#include "combat/player/character_state.h"

namespace platform {
class VirtualCamera;
}

namespace game::player {

class PlayerController;

/// Drops the soldier when his health runs out while the level is being played, and offers the revive.
class PlayerDeathController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Puts him back on his feet and lets the level go on; his health and state are the caller's business.
    void Revive();

private:
    void OnStart() override;
    void OnHealthChanged(int health);
    void SetFallen(bool isFallen);

    IntVariable* playerHealth = nullptr;
    CharacterStateVariable* characterState = nullptr;
    BoolVariable* isPlaying = nullptr;
    float deathForce = 750;
    Ref<PlayerController> playerController;
    Ref<VirtualCamera> deathCamera;
    Tween _reviveOffer;
};

}  // namespace game::player
