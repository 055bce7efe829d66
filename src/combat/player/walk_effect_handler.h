#pragma once

#include "platform/audio/sound.h"
#include "shell/game.h"

namespace platform {
class Animator;
}

namespace game::player {

/// Beside a body's animator: turns the events of its clips into signals.
class AnimationEventBroadcaster final : public Component {
public:
    void Describe(Fields& fields) override;

    Signal<> onRunStep, onCrouchStep, onGrenadeThrow;

private:
    void OnCreate() override;
    void OnAnimationEvent(std::string_view name);

    Ref<Animator> animator;
};

/// The sound of the player's boots and kit. A crouched step is silent.
class WalkEffectHandler final : public Component {
public:
    void Describe(Fields& fields) override;

    /// For each new body.
    void Init(const Animator& body);

private:
    void OnRunStep();

    SoundKey runSoundItem, weaponShakeSoundItem;
};

}  // namespace game::player
