#include "campaign/levels/sub_step.h"

#include "combat/enemies/point_container.h"

namespace game::levels {

void SubStep::Describe(Fields& fields) {
    fields.Require("coverModel", coverModel);
    fields.Child("movementPoints", movementPoints);
    fields.Add("customFarCameraOffset", customFarCameraOffset);
    fields.Add("shouldUseCutForStepCamera", shouldUseCutForStepCamera);
}

void SubStep::Check() const {
    if (movementPoints->GetObject().ChildCount() == 0) {
        throw ContentError(GetObject().Path() + ": a sub-step needs a movement point");
    }
    if (coverModel.runSpeed <= 0) throw ContentError(GetObject().Path() + ": a cover needs a runSpeed");
}

Object& SubStep::CoverPoint() const {
    return *movementPoints->List.back();
}

}  // namespace game::levels
