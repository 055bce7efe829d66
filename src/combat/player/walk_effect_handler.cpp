/*
 * Turns the named events of a body's animation clips into signals, and plays the two step sounds
 * on one of them. The broadcaster listens to its animator from creation, and Init then ties the
 * handler to the broadcaster beside the body it is given.
 */
#include "combat/player/walk_effect_handler.h"

#include "platform/animation/animator.h"
#include "shell/audio/sound_manager.h"

namespace game::player {

REGISTER_COMPONENT(AnimationEventBroadcaster);
REGISTER_COMPONENT(WalkEffectHandler);

void AnimationEventBroadcaster::Describe(Fields& fields) {
    fields.Child("animator", animator, ".");
}

void AnimationEventBroadcaster::OnCreate() {
    animator->OnEvent.Listen(this, &AnimationEventBroadcaster::OnAnimationEvent);
}

void AnimationEventBroadcaster::OnAnimationEvent(std::string_view name) {
    // The names must match those in the clips exactly; an event with another name is ignored.
    if (name == "RunStep") onRunStep.Raise();
    if (name == "CrouchStep") onCrouchStep.Raise();
    if (name == "GrenadeThrow") onGrenadeThrow.Raise();
}

void WalkEffectHandler::Describe(Fields& fields) {
    fields.Require("runSoundItem", runSoundItem);
    fields.Require("weaponShakeSoundItem", weaponShakeSoundItem);
}

void WalkEffectHandler::Init(const Animator& body) {
    body.Get<AnimationEventBroadcaster>()->onRunStep.Listen(this, &WalkEffectHandler::OnRunStep);
}

void WalkEffectHandler::OnRunStep() {
    audio::SoundManager::PlaySoundEffect(runSoundItem);
    audio::SoundManager::PlaySoundEffect(weaponShakeSoundItem);
}

}  // namespace game::player
