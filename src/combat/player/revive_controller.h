#pragma once

#include "combat/player/character_state.h"

namespace game::player {

class PlayerController;

/// Brings the fallen soldier back: he ducks, patches himself up, and cannot be hurt until he is done.
class ReviveController final : public Component, public Singleton<ReviveController> {
public:
    void Describe(Fields& fields) override;

    void UseReviveKit();

private:
    void OnCreate() override;
    Routine Revive();

    CharacterStateVariable* characterState = nullptr;
    IntVariable* playerBaseHealth = nullptr;
    Ref<PlayerController> playerController;
};

}  // namespace game::player
