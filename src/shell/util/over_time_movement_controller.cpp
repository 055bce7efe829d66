/*
 * Moves an object towards a target by a limited step each frame and reports its arrival through a
 * callback. StartMovement sets the course and enables the component; Arrive disables it again.
 */
#include "shell/util/over_time_movement_controller.h"

namespace game::util {

REGISTER_COMPONENT(OverTimeMovementController);

namespace {
/// Beyond this share of the way it heads straight for the target.
constexpr float DescentProgress = 0.8F;
}  // namespace

void OverTimeMovementController::Describe(Fields& fields) {
    fields.Add("movementSpeed", movementSpeed);
    fields.Add("heightMultiplier", heightMultiplier);
}

void OverTimeMovementController::StartMovement(Vec3 targetPosition, Callback<> onMovementCompleted) {
    GetObject().SetActive(true);
    _startPosition = GetObject().Position();
    _targetPosition = targetPosition;
    _movementCompletedCallback = std::move(onMovementCompleted);
    // The curve gives the height above the start to aim for: over a distance of 10 it begins at 5
    // and ends at 0.
    grenadeVerticalMovement.keys = {{0, Distance(_startPosition, _targetPosition) / 2}, {1, 0}};
    // Equal points would make Update divide zero by zero.
    if (_startPosition == _targetPosition) return Arrive();
    SetEnabled(true);
}

void OverTimeMovementController::Update() {
    const Vec3 position = GetObject().Position();
    const float progress = Distance(_startPosition, position) / Distance(_startPosition, _targetPosition);
    if (!(progress < 1)) return Arrive();

    Vec3 aim = _targetPosition;
    if (progress <= DescentProgress) aim.y = _startPosition.y + grenadeVerticalMovement.Evaluate(progress);
    const Vec3 next = MoveTowards(position, aim, movementSpeed * Time::Delta());
    GetObject().SetPosition(next);
    // Read back through a parent, the position may never quite equal the target.
    if (next == _targetPosition) Arrive();
}

void OverTimeMovementController::Arrive() {
    // Comes before the callback, or a movement started from inside it would be switched off at
    // once.
    SetEnabled(false);
    _movementCompletedCallback();
}

}  // namespace game::util
