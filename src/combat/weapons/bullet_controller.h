#pragma once

#include "shell/game.h"

namespace game::weapons {

/// A tracer. It flies to its target in game time and is destroyed two seconds after it arrives.
class BulletController final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Vec3 targetPosition, float duration);
    /// 1 or more once it has arrived.
    float FlyPercent() const { return _flyPercent; }
    /// Stops the emitters on the direct children.
    static void CloseAllParticleSystems(Object& parent);

private:
    void Update() override;

    /// From the share of the time to the share of the way.
    Curve speedCurve{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
    Vec3 _targetPosition{0}, _startPosition{0};
    double _startTime = 0;
    float _duration = 0, _flyPercent = 0;
    bool _isFlying = false;
};

/// The solid part of a tracer, which is seen only in flight.
class SniperBulletController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;

    Ref<BulletController> bullet;
};

}  // namespace game::weapons
