#pragma once

#include "shell/game.h"

namespace game::previews {

/// A turntable. Left alone it spins, swings between two angles, or eases back to its rest pose.
class ModelViewRotator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes the negated movement of the pointer.
    void Drag(Vec2 deltaPosition);
    void Hold() { _isHold = true; }
    /// It rests for two seconds where it was dropped.
    void Release();
    /// Turns to `firstRotateAngle`.
    void Reset();
    bool IsFree() const;

    /// Degrees a second; while it swings, sweeps a second.
    float autoRotateSpeed = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Turn(float degrees);
    void EaseTowards(Quat target);

    float firstRotateAngle = 0;
    float autoRotateDirection = 1;
    /// Swings the shorter way between the two angles.
    bool limitedAutoRotate = false;
    float angleMin = 0, angleMax = 360;

    bool _isHold = false;
    double _freeTime = 0;
    float _direction = 1, _progression = 0;
    Quat _defaultQuaternion = NoRotation, _minRotate = NoRotation, _maxRotate = NoRotation;
};

}  // namespace game::previews
