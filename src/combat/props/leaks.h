#pragma once

#include "shell/game.h"

namespace platform {
class ParticleEmitter;
}
namespace game::hits {
struct HitInfo;
}

namespace game::props {

/// The jets that spurt from the bullet holes in a vessel.
class Leaks {
public:
    void Describe(Fields& fields) { fields.Require("streamParticleTemplate", streamParticleTemplate); }

    void Open(Object& vessel, const hits::HitInfo& hit);
    void StopAll();

private:
    TemplatePath streamParticleTemplate;
    std::vector<Ref<ParticleEmitter>> _streamParticles;
};

}  // namespace game::props
