/*
 * Lists a cover position's fields by name and compares two positions field by field.
 */
#include "shell/level_flow/cover_model.h"

namespace game::level_flow {

void CoverModel::Describe(Fields& fields) {
    fields.Add("isHigh", isHigh);
    fields.Add("isRight", isRight);
    fields.Add("isCrunchWalk", isCrunchWalk);
    fields.Add("isMachinegun", isMachinegun);
    fields.Add("coverCameraFollowPosition", coverCameraFollowPosition);
    fields.Add("coverCameraAimPosition", coverCameraAimPosition);
    fields.Add("runSpeed", runSpeed);
}

bool CoverModel::operator==(const CoverModel& other) const {
    // NaN never equals itself, so a plain comparison would call a cover with a NaN speed different
    // from its own copy; here two NaN speeds count as equal.
    const bool isSameSpeed = runSpeed == other.runSpeed || (std::isnan(runSpeed) && std::isnan(other.runSpeed));
    return isHigh == other.isHigh && isRight == other.isRight && isCrunchWalk == other.isCrunchWalk &&
           isMachinegun == other.isMachinegun && coverCameraFollowPosition == other.coverCameraFollowPosition &&
           coverCameraAimPosition == other.coverCameraAimPosition && isSameSpeed;
}

}  // namespace game::level_flow
