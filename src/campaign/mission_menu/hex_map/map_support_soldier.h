#pragma once

#include "platform/audio/sound.h"
#include "shell/game.h"

namespace platform {
class Animator;
class ParticleEmitter;
}  // namespace platform

namespace game::mission_menu {

/// A small soldier of the hexagonal map, on either side. His fights are only for show.
class MapSupportSoldier final : public Component {
public:
    void Describe(Fields& fields) override;

    void JumpToPoint(const Object& target);
    /// Only changes his pose; a fight goes on.
    void Idle();
    void AttackBattle(Object& movementTarget);
    void DefenceBattle();
    void Fire();

private:
    Routine BattleLoop(Ref<Object> target);
    Routine MoveToTarget(Ref<Object> target);
    Routine FireLoop();

    Ref<Animator> animator;
    Ref<ParticleEmitter> muzzleParticle;
    SoundKey soundKey{SOUND_KEY("map_soldier_shoot")};
    /// Metres a second.
    float speed = 10;
};

}  // namespace game::mission_menu
