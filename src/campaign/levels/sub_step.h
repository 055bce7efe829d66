#pragma once

#include "shell/game.h"
#include "shell/level_flow/cover_model.h"

namespace game::enemies {
class EnemyController;
class PointContainer;
}  // namespace game::enemies
namespace game::machine_gun {
class MachineGunController;
}

namespace game::levels {

/// One cover: the way to it, how the soldier and the camera stand at it, and the enemies to be fought from it.
class SubStep : public Component {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    /// A frame after its step began, when the enemies have been spawned.
    virtual void Init() = 0;
    /// The player sets out for it.
    virtual void Begin() = 0;
    virtual void Arrive() = 0;
    virtual bool IsDone() = 0;
    /// The dead stay listed, and read as null once they are gone.
    virtual std::vector<Ref<enemies::EnemyController>> Targets() const { return _targets; }

    /// The last movement point, where the soldier takes cover.
    Object& CoverPoint() const;
    /// Null unless the cover is a gun post.
    machine_gun::MachineGunController* MachineGun() const;

    level_flow::CoverModel coverModel;
    /// Replaces the far camera's offset on the way here, unless it is zero.
    Vec3 customFarCameraOffset{0};
    Ref<enemies::PointContainer> movementPoints;
    bool shouldUseCutForStepCamera = false;
    Signal<> OnBegin;

protected:
    std::vector<Ref<enemies::EnemyController>> _targets;
};

}  // namespace game::levels
