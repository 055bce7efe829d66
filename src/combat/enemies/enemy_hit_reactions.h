#pragma once

#include "platform/audio/sound.h"
#include "shell/game.h"

namespace platform {
class Animator;
}
namespace game::hits {
struct HitInfo;
}

namespace game::enemies {

/// Makes an enemy flinch away from a bullet that he survives.
class EnemyHitAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnHit(const hits::HitInfo& hit);

    Ref<Animator> animator;
    Ref<Object> headRef;
    std::optional<double> _lastHitTime;
};

/// The sounds of a hit and of a death, and the puff where a bullet lands.
class EnemyVFXController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnHit(const hits::HitInfo& hit);

    SoundKey deadSoundKey{SOUND_KEY("enemy_dead")};
    SoundKey headshotSoundKey{SOUND_KEY("headshot")};
    SoundKey bodyShotSoundKey{SOUND_KEY("hit")};
    TemplatePath bulletHitParticle;
};

}  // namespace game::enemies
