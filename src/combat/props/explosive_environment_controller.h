#pragma once

#include "platform/audio/sound.h"
#include "shell/game.h"

namespace platform {
class ParticleEmitter;
class RigidBody;
}  // namespace platform
namespace game::hits {
struct HitInfo;
}

namespace game::props {

class ExplosionTrigger;

/// A car or the like that catches fire under bullets and then blows up. Nothing but a bullet sets it off.
/// The wreck may land anywhere and nothing can move it, so it stops neither the player's shots nor anybody's walk.
/// Dead by any harm, it is a wreck: its fire goes out and nothing takes it for a target any more, though one that a
/// blast or gas has killed stays whole where it stood.
class ExplosiveEnvironmentController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnHit(const hits::HitInfo& hit);
    void Explode();
    void PutOut();
    Routine Settle(std::vector<Ref<RigidBody>> bodies);

    /// The share of its health at which it burns.
    float fireStartPercent = 0.5F;
    IntReference health;
    /// Multiplies the colours of the wreck.
    Color explosiveColor;
    Ref<ParticleEmitter> fireParticle;
    Ref<ExplosionTrigger> explosionTrigger;
    SoundKey soundKey{SOUND_KEY("hit")};
    TemplatePath hitParticleTemplate;
    int _baseHealth = 0;
    bool _isStartFire = false, _isExploded = false;
};

/// Counts a destroyed car, once.
class CarDestroyListener final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    IntReference healthRef;
    EventChannel* destroyCarEvent = nullptr;
};

}  // namespace game::props
