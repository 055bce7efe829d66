#pragma once

#include <set>

#include "platform/audio/sound.h"
#include "shell/game.h"

namespace game::props {

/// A blast: the same damage to every enemy and explosive thing in range, never to the player, and to each only once in
/// the trigger's life. It breaks structures and throws the dead. What it kills may explode in turn before it is done.
class ExplosionTrigger final : public Component {
public:
    void Describe(Fields& fields) override;

    void Explosion();

    Ref<Object> explosionPoint;
    /// Newtons.
    float force = 0;
    float radius = 0;
    int damage = 2;

private:
    void Strike(Object& object, Vec3 center);
    bool IsWithinLimit(Vec3 position) const;
    void SlowTime() const;

    TemplatePath explosionParticle;
    SoundKey soundKey{SOUND_KEY("explosion")};
    bool useSlowMo = false;
    /// Game seconds.
    float slowMoDuration = 0.2F;
    float slowMoDelay = 0.05F;
    bool useCameraShake = false;
    float cameraShakeIntensity = 2;
    float cameraShakeDuration = 0.5F;
    /// Keeps the blast within a box along the world's axes, placed from the trigger's position.
    bool useLimit = false;
    Vec3 limitCenter{0}, limitSize{0};
    EventChannel* explosionEvent = nullptr;
    std::set<std::uint64_t> _damagedReceivers;
};

}  // namespace game::props
