/*
 * Opens jets as children of the vessel, facing out along the hit normal, and remembers them so
 * that all can be stopped together.
 */
#include "combat/props/leaks.h"

#include "combat/hits/damage_receiver.h"
#include "platform/particles/particle_emitter.h"

namespace game::props {

void Leaks::Open(Object& vessel, const hits::HitInfo& hit) {
    const Object& jet = *Instantiate(streamParticleTemplate, hit.position, LookRotation(hit.normal), &vessel);
    _streamParticles.emplace_back(jet.Get<ParticleEmitter>());
}

void Leaks::StopAll() {
    for (const Ref<ParticleEmitter>& jet : _streamParticles) {
        // A jet may be gone already.
        if (jet) jet->Stop();
    }
}

}  // namespace game::props
