/*
 * Moves the soldier point by point along the route given to Run, one stride a frame while he is
 * Running, and at the last point either puts him in Cover or leaves him Running.
 */
#include "combat/player/movement_controller.h"

#include "combat/enemies/point_container.h"

namespace game::player {

REGISTER_COMPONENT(MovementController);

void MovementController::Describe(Fields& fields) {
    fields.Shared("characterState", characterState);
    fields.Add("rotateSpeed", rotateSpeed);
}

// The route needs at least one point, as Update reads the first before it checks the index.
void MovementController::Run(const enemies::PointContainer& pointContainer, float runSpeed, bool shouldSwitchToCover) {
    _route = &pointContainer;
    _pointIndex = 0;
    _runSpeed = runSpeed;
    _shouldSwitchToCover = shouldSwitchToCover;
}

void MovementController::Update() {
    if (!_route || characterState->Get() != CharacterState::Running) return;
    Object& soldier = GetObject();
    const float stride = Time::Delta() * _runSpeed;
    // A point within one stride counts as reached: at speed 5 and a frame of 0.02 seconds, that is
    // 0.1 units.
    if (Distance(soldier.Position(), _route->List[_pointIndex]->Position()) <= stride) {
        if (++_pointIndex == _route->List.size()) return Arrive();
    }
    const Vec3 direction = Normalized(_route->List[_pointIndex]->Position() - soldier.Position());
    soldier.SetPosition(soldier.Position() + direction * stride);
    soldier.SetForward(Lerp(soldier.Forward(), direction, Time::Delta() * rotateSpeed / 100));
}

void MovementController::Arrive() {
    const Object& cover = *_route->List.back();
    _route = nullptr;
    if (!_shouldSwitchToCover) return;
    GetObject().SetPosition(cover.Position());
    GetObject().SetForward(cover.Forward());
    // Comes last, so that whoever listens for Cover finds him already placed and turned.
    characterState->Set(CharacterState::Cover);
}

}  // namespace game::player
