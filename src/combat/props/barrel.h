#pragma once

#include "shell/game.h"

namespace game::props {

class ExplosionTrigger;

/// Explodes when its health runs out, by whatever means, which is how barrels set each other off.
class Barrel final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override { health->OnChanged.Listen(this, &Barrel::OnHealthChange); }
    void OnHealthChange(int value);

    /// Inactive until the blast, and left behind by it.
    Ref<Object> explosionObject;
    Ref<ExplosionTrigger> explosionTrigger;
    IntReference health;
    EventChannel* destroyExplosiveBarrelEvent = nullptr;
};

}  // namespace game::props
