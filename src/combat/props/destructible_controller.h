#pragma once

#include "platform/audio/sound.h"
#include "shell/game.h"

namespace platform {
class RigidBody;
}

namespace game::props {

/// A structure that any bullet or blast turns from one intact model into a heap of bodies.
class DestructibleController final : public Component {
public:
    /// With which a bullet strikes, whoever fired it.
    static constexpr float BulletForce = 500;

    void Describe(Fields& fields) override;

    /// Lets go of the pieces within the radius and throws them.
    void Destruct(float force, Vec3 explosionCenter, float radius, float upwardsModifier);
    /// Pushes the dynamic pieces within a metre, the nearer the harder.
    void Hit(float force, Vec3 direction, Vec3 position);
    /// Notifies every time, though it can break only once.
    void Broke();
    /// One by one, after two seconds.
    void DestroyPieces();

    Signal<> OnBroke;

private:
    void OnStart() override;
    Routine RemovePieces();

    Ref<Object> staticObject, dynamicObject;
    EventChannel* wallBrokeEvent = nullptr;
    /// Played when it first breaks, if given.
    SoundKey soundKey;
    std::vector<Ref<RigidBody>> _destructibleParts;
    /// Its frame and its centre.
    std::pair<std::int64_t, Vec3> _lastBlast{-1, Vec3(0)};
};

}  // namespace game::props
