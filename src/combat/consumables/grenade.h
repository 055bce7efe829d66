#pragma once

#include "shell/game.h"

namespace game::props {
class ExplosionTrigger;
}

namespace game::consumables {

/// Flies through its waypoints and explodes at the last.
class Grenade final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The callback runs just before the blast.
    void Init(std::vector<Vec3> waypoints, Callback<> movementCompletedCallback);

private:
    Routine Fly(std::vector<Vec3> waypoints, Callback<> onMovementCompleted);

    Ref<props::ExplosionTrigger> explosionTrigger;
    Ref<Object> model;
    /// Metres a second.
    float moveSpeed = 20;
};

}  // namespace game::consumables
