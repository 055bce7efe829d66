/*
 * Moves a tracer by the clock: Init stores the start, the target and the time, and Update works
 * out the position afresh from them, so frame length adds no error. SniperBulletController watches
 * the same progress to hide its own object on arrival.
 */
#include "combat/weapons/bullet_controller.h"

#include "platform/particles/particle_emitter.h"

namespace game::weapons {

REGISTER_COMPONENT(BulletController);
REGISTER_COMPONENT(SniperBulletController);

namespace {
/// Long enough for its trail to fade.
constexpr float LingerTime = 2;
}  // namespace

void BulletController::Describe(Fields& fields) {
    fields.Add("speedCurve", speedCurve);
}

void BulletController::Init(Vec3 targetPosition, float duration) {
    _targetPosition = targetPosition;
    _startPosition = GetObject().Position();
    _startTime = Time::PreciseNow();
    _duration = duration;
    _isFlying = true;
    GetObject().LookAt(targetPosition);
}

void BulletController::Update() {
    if (!_isFlying) return;
    // With a duration of 0.05, 0.02 seconds after Init give 0.4. A duration of zero arrives on the
    // first update instead of dividing by it.
    _flyPercent = _duration > 0 ? static_cast<float>(Time::PreciseNow() - _startTime) / _duration : 1;
    GetObject().SetPosition(Lerp(_startPosition, _targetPosition, speedCurve.Evaluate(_flyPercent)));
    if (_flyPercent < 1) return;
    GetObject().Destroy(LingerTime);
    // Ends the updates, which would otherwise ask for the destruction again in each frame.
    SetEnabled(false);
    CloseAllParticleSystems(GetObject());
}

void BulletController::CloseAllParticleSystems(Object& parent) {
    for (Object* child : parent.Children()) {
        if (auto* emitter = child->Get<ParticleEmitter>()) emitter->Stop();
    }
}

void SniperBulletController::Describe(Fields& fields) {
    fields.Child("bullet", bullet, "..");
}

void SniperBulletController::OnCreate() {
    GetObject().SetActive(true);
}

void SniperBulletController::Update() {
    // Hides this object alone; the bullet it watches stays until its own delayed destruction.
    if (bullet->FlyPercent() >= 1) GetObject().SetActive(false);
}

}  // namespace game::weapons
