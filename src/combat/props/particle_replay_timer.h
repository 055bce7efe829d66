#pragma once

#include "shell/game.h"

namespace platform {
class ParticleEmitter;
}

namespace game::props {

/// Plays an effect again and again: distant shellfire and the like.
class ParticleReplayTimer final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Once it has played for the first time.
    bool isPlaying = false;

private:
    void OnStart() override { _timer = startDelay; }
    void Update() override;

    Ref<ParticleEmitter> particleSystem;
    float startDelay = 1;
    float interval = 2;
    float _timer = 0;
};

}  // namespace game::props
