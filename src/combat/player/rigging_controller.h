#pragma once

#include "shell/game.h"

namespace platform {
class AimConstraint;
}

namespace game::player {

/// The aim constraint's offset, in degrees, for each way of standing at a cover.
struct RiggingOffsetData {
    Vec3 highLeftOffset{0}, highRightOffset{0}, lowLeftOffset{0}, lowRightOffset{0}, standOffset{0};

    void Describe(Fields& fields);
    Vec3 GetOffset(bool isHigh, bool isRight, bool isStand) const;
    bool operator==(const RiggingOffsetData&) const = default;
};

/// Fades in and out, in game time, the constraint that bends a body towards what it aims at.
class RiggingController final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Object* target);
    void Active(Vec3 offset);
    void FadeOut();
    /// At once.
    void Disable();
    void KillTween();

private:
    Tween FadeTo(float weight);

    Ref<AimConstraint> bodyConstraint;
    Tween _tween;
};

}  // namespace game::player
