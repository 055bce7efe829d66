#pragma once

#include "shell/game.h"

namespace game::level_flow {

/// One cover position.
struct CoverModel {
    void Describe(Fields& fields);
    bool operator==(const CoverModel& other) const;

    bool isHigh = false;
    /// The side on which the soldier leans out.
    bool isRight = false;
    /// He runs to it crouched.
    bool isCrunchWalk = false;
    bool isMachinegun = false;
    /// The step camera's place and look-at point, relative to the cover's last movement point.
    Vec3 coverCameraFollowPosition{0};
    Vec3 coverCameraAimPosition{0};
    float runSpeed = 0;
};

using CoverVariable = Variable<CoverModel>;

}  // namespace game::level_flow
