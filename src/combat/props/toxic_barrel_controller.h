#pragma once

#include "combat/props/leaks.h"

namespace platform {
class Model;
}

namespace game::props {

/// The first bullet lets out a growing cloud that poisons the enemies in it, in passes, until the barrel is empty.
class ToxicBarrelController final : public Component {
public:
    enum class State { Passive, Active, Empty };

    void Describe(Fields& fields) override;

    float CurrentRadius() const { return _currentRadius; }

private:
    void OnStart() override;
    void ReceiveHit(const hits::HitInfo& hit);
    Routine Release();
    void Grow(float share);
    void Poison() const;

    /// Its position is the middle of the cloud.
    Ref<ParticleEmitter> gassParicle;
    /// Its blend shape is the barrel's fill. May be absent.
    Ref<Model> meshRenderer;
    Color emptyBarrelColor;
    float lifeTime = 20;
    float maxRadius = 7;
    float achiveMaxRadiusDuration = 1;
    /// Seconds between two passes.
    float hitRhythm = 2;
    int damage = 1;
    LayerMask layerMask;
    EventChannel* destroyToxicBarrelEvent = nullptr;

    Leaks _leaks;
    State _state = State::Passive;
    float _currentRadius = 0;
};

/// Only a soldier with this beside his DamageReceiver is harmed by gas.
class ToxicGasDamageReceiver final : public Component {
public:
    void Hit(int damage);
};

}  // namespace game::props
