/*
 * Turns a previewed model about the up axis, by dragging or on its own. LateUpdate waits until the
 * model is free, then swings it between two angles, spins it steadily or eases it back to its
 * starting rotation, depending on the settings.
 */
#include "roster/previews/model_view_rotator.h"

namespace game::previews {

REGISTER_COMPONENT(ModelViewRotator);

namespace {
constexpr float UnitsPerDegree = 5;
constexpr float RestSeconds = 2;
constexpr float EaseRate = 5;
}  // namespace

void ModelViewRotator::Describe(Fields& fields) {
    fields.Add("firstRotateAngle", firstRotateAngle);
    fields.Add("autoRotateSpeed", autoRotateSpeed);
    fields.Add("autoRotateDirection", autoRotateDirection);
    fields.Add("limitedAutoRotate", limitedAutoRotate);
    fields.Add("angleMin", angleMin);
    fields.Add("angleMax", angleMax);
}

void ModelViewRotator::OnCreate() {
    _minRotate = AngleAxis(angleMin, WorldUp);
    _maxRotate = AngleAxis(angleMax, WorldUp);
    // Has to be read before OnEnable first overwrites the rotation, as OnDisable restores it.
    _defaultQuaternion = GetObject().Rotation();
}

void ModelViewRotator::OnEnable() {
    GetObject().SetRotation(_minRotate);
}

void ModelViewRotator::OnDisable() {
    // A view that closes under the finger never reports the release.
    _isHold = false;
    GetObject().SetRotation(_defaultQuaternion);
}

void ModelViewRotator::Drag(Vec2 deltaPosition) {
    // A drag of 50 units turns the model by 10 degrees.
    Turn(deltaPosition.x / UnitsPerDegree);
}

void ModelViewRotator::Release() {
    _freeTime = Time::PreciseNow() + RestSeconds;
    _isHold = false;
}

void ModelViewRotator::Reset() {
    _direction = 1;
    _progression = 0;
    GetObject().SetRotation(AngleAxis(firstRotateAngle, WorldUp));
}

bool ModelViewRotator::IsFree() const {
    return !_isHold && Time::PreciseNow() >= _freeTime;
}

void ModelViewRotator::LateUpdate() {
    if (!IsFree()) return;
    if (limitedAutoRotate) {
        _progression += Time::Delta() * autoRotateSpeed * _direction;
        EaseTowards(Slerp(_minRotate, _maxRotate, _progression));
        // Progress may step slightly past either end before the direction flips; at a speed of
        // 0.5, one crossing takes about two seconds.
        if (_progression >= 1) _direction = -1;
        if (_progression <= 0) _direction = 1;
    } else if (autoRotateSpeed > 0) {
        // A backward spin needs a negative direction, since a negative speed would end in the
        // easing branch.
        Turn(autoRotateSpeed * autoRotateDirection * Time::Delta());
    } else {
        EaseTowards(_defaultQuaternion);
    }
}

void ModelViewRotator::Turn(float degrees) {
    // Normalizing keeps rounding errors from building up over many small turns.
    GetObject().SetLocalRotation(glm::normalize(GetObject().LocalRotation() * AngleAxis(degrees, WorldUp)));
}

void ModelViewRotator::EaseTowards(Quat target) {
    // Covers a share of the remaining gap, a tenth at 0.02 s, so it slows as it nears the target.
    GetObject().SetRotation(Slerp(GetObject().Rotation(), target, Time::Delta() * EaseRate));
}

}  // namespace game::previews
