#pragma once

#include "combat/props/leaks.h"

namespace game::enemies {

/// The fuel tank: the first bullet makes it leak and, a moment later, explode, whether or not its bearer still lives.
class FlamethrowerTankController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void ReceiveHit(const hits::HitInfo& hit);
    Routine Explode();

    float releaseDuration = 2;
    Ref<Object> flameParticleParent;
    Ref<ParticleEmitter> fireEmberParticle, flamethrowerTubeBurnParticle;
    props::Leaks _leaks;
    bool _isLeaking = false;
};

}  // namespace game::enemies
