/*
 * Counts down by frame time and replays the effect at zero, first after startDelay and then after
 * each interval.
 */
#include "combat/props/particle_replay_timer.h"

#include "platform/particles/particle_emitter.h"

namespace game::props {

REGISTER_COMPONENT(ParticleReplayTimer);

void ParticleReplayTimer::Describe(Fields& fields) {
    fields.Child("particleSystem", particleSystem, ".");
    fields.Add("startDelay", startDelay);
    fields.Add("interval", interval);
}

void ParticleReplayTimer::Update() {
    _timer -= Time::Delta();
    if (_timer > 0) return;
    particleSystem->Play();
    // Overshoot is dropped, so gaps stretch to the next frame.
    _timer = interval;
    isPlaying = true;
}

}  // namespace game::props
