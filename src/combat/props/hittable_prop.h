#pragma once

#include "platform/audio/sound.h"
#include "shell/game.h"

namespace game::props {

/// A loose thing that flies off when it is shot.
class HittableProp final : public Component {
public:
    void Describe(Fields& fields) override;

    void Hit(Vec3 direction, Vec3 hitPosition);
    const SoundKey& HitSound() const { return hitSound; }

private:
    void OnStart() override { GetObject().SetTag("HittableProp"); }

    TemplatePath hitParticle;
    SoundKey hitSound;
    bool _isDetached = false;
};

/// Frees an object from what carries it. It stays in its level, so that it is removed with that.
void Detach(Object& object);

}  // namespace game::props
