#pragma once

#include "shell/game.h"

namespace game::util {

/// Moves its object to a point along an arc.
class OverTimeMovementController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// During a movement it starts anew from where it is.
    void StartMovement(Vec3 targetPosition, Callback<> onMovementCompleted = {});

private:
    void OnCreate() override { SetEnabled(false); }
    void Update() override;
    void Arrive();

    /// Metres a second.
    float movementSpeed = 1;
    float heightMultiplier = 1;
    Curve grenadeVerticalMovement;

    Vec3 _startPosition{0};
    Vec3 _targetPosition{0};
    Callback<> _movementCompletedCallback;
};

}  // namespace game::util
