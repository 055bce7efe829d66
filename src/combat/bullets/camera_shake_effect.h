#pragma once

#include "shell/game.h"

namespace platform {
class VirtualCamera;
}

namespace game::bullets {

/// Shakes the virtual camera beside it at each of the player's shots, and for whoever asks. It runs in real time.
class CameraShakeEffect final : public Component, public Singleton<CameraShakeEffect> {
public:
    void Describe(Fields& fields) override;

    /// Replaces the running shake.
    void StartShaking(float shakeDuration, float intensity);
    /// The shake of one shot.
    void ReleaseShake();
    void StopShaking() { StartShaking(0, 0); }
    /// For another camera that is to shake along.
    float Strength() const;

private:
    void OnStart() override;
    void Update() override;

    Ref<VirtualCamera> virtualCamera;
    EventChannel* fireEvent = nullptr;
    BoolVariable* isBulletTime = nullptr;
    float _shakeTimer = 0;
};

}  // namespace game::bullets
