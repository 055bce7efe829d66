/*
 * Shakes a virtual camera by raising its noise gain and letting Update count a real-time timer
 * down until the gain goes back to zero.
 */
#include "combat/bullets/camera_shake_effect.h"

#include "platform/camera/virtual_camera.h"

namespace game::bullets {

REGISTER_COMPONENT(CameraShakeEffect);

namespace {
constexpr float ShotShakeDuration = 0.2F;
constexpr float ShotShakeIntensity = 1;
}  // namespace

void CameraShakeEffect::Describe(Fields& fields) {
    fields.Child("virtualCamera", virtualCamera, ".");
    fields.Shared("fireEvent", fireEvent);
    fields.Shared("isBulletTime", isBulletTime);
}

void CameraShakeEffect::OnStart() {
    BecomeInstance();
    fireEvent->Listen(this, [this] {
        // Shots fired in bullet time start no shake.
        if (!isBulletTime->Get()) ReleaseShake();
    });
}

void CameraShakeEffect::StartShaking(float shakeDuration, float intensity) {
    virtualCamera->noise.amplitudeGain = intensity;
    _shakeTimer = shakeDuration;
}

void CameraShakeEffect::ReleaseShake() {
    StartShaking(ShotShakeDuration, ShotShakeIntensity);
}

float CameraShakeEffect::Strength() const {
    return virtualCamera->noise.amplitudeGain;
}

void CameraShakeEffect::Update() {
    _shakeTimer -= Time::RealDelta();
    // Repeats every frame while idle, which holds the timer at zero and overwrites a gain set from
    // elsewhere; start a shake through StartShaking.
    if (_shakeTimer <= 0) StopShaking();
}

}  // namespace game::bullets
