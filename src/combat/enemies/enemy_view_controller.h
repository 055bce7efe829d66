#pragma once

#include "shell/game.h"

namespace platform {
class Collider;
}

namespace game::enemies {

/// An enemy's sight and hearing.
class EnemyViewController final : public Component {
public:
    void Describe(Fields& fields) override;

    bool CheckVisibility(Vec3 target) const;

private:
    /// The eye: where he looks from, and what a ray from the target has to reach.
    Ref<Collider> viewPoint;
    LayerMask raycastMask;
    /// Degrees to either side.
    float viewAngle = 50;
    float viewDistance = 20;
    /// Anything this near is noticed, whatever is in between.
    float hearDistance = 3;
};

}  // namespace game::enemies
