/*
 * Loads and checks the data of one cover, so that its accessors can rely on a movement point, a
 * positive run speed and, at a gun post, a gun among the children.
 */
#include "campaign/levels/sub_step.h"

#include "combat/enemies/point_container.h"
#include "combat/machine_gun/machine_gun_controller.h"

namespace game::levels {

void SubStep::Describe(Fields& fields) {
    fields.Require("coverModel", coverModel);
    fields.Child("movementPoints", movementPoints);
    fields.Add("customFarCameraOffset", customFarCameraOffset);
    fields.Add("shouldUseCutForStepCamera", shouldUseCutForStepCamera);
}

void SubStep::Check() const {
    // CoverPoint takes back() of the point list, which is undefined for an empty one.
    if (movementPoints->GetObject().ChildCount() == 0) {
        throw ContentError(GetObject().Path() + ": a sub-step needs a movement point");
    }
    if (coverModel.runSpeed <= 0) throw ContentError(GetObject().Path() + ": a cover needs a runSpeed");
    if (coverModel.isMachinegun && !MachineGun()) throw ContentError(GetObject().Path() + ": a gun post needs a gun");
}

// An ordinary cover gives null even if a gun sits among its children.
machine_gun::MachineGunController* SubStep::MachineGun() const {
    return coverModel.isMachinegun ? GetInChildren<machine_gun::MachineGunController>() : nullptr;
}

Object& SubStep::CoverPoint() const {
    return *movementPoints->List.back();
}

}  // namespace game::levels
