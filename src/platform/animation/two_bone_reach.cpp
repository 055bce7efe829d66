#include "platform/animation/two_bone_reach.h"

#include <cmath>
#include <utility>

namespace platform {

REGISTER_COMPONENT(TwoBoneReach);

namespace {

/// Keeps the limb from folding or stretching completely, where its plane is undefined.
constexpr float Slack = 0.001F;
/// In the figure's metres. A foot whose target is below this is on the ground, and one that is planted stays so until
/// its target has risen above this and the next.
constexpr float Sole = 0.105F;
constexpr float Rise = 0.03F;
/// Nearer than this to where the clips want it, a foot that they lift goes with them.
constexpr float Near = 0.01F;
/// How far the clips may take a planted foot's place from where it stands before it steps there; and, once they hold
/// that place still, how far it may stand from it.
constexpr float StepAfter = 0.08F;
constexpr float Settled = 0.02F;
/// Slower than this, in metres a second, the clips' place for a foot is still: a mark of a frame's way would make a
/// foot wait longer before it steps at a low frame rate than at a high one.
constexpr float Still = 0.06F;
/// Farther than this, the figure has been put somewhere else, and the foot goes with it.
constexpr float Moved = 1.5F;
constexpr float StepSeconds = 0.2F;
constexpr float StepLift = 0.07F;
/// How much of its reach a leg may stretch to keep a foot planted.
constexpr float Stretch = 0.97F;

/// The angle of a triangle between its sides a and b, in radians.
float AngleBetweenSides(float a, float b, float opposite) {
    return std::acos(Clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1, 1));
}

}  // namespace

void TwoBoneReach::Describe(Fields& fields) {
    fields.Require("end", end);
    fields.Require("target", target);
    fields.Add("hinge", hinge);
    fields.Add("bend", bend);
    fields.Add("freePoint", freePoint);
    fields.Add("matchRotation", matchRotation);
    fields.Add("plant", plant);
}

void TwoBoneReach::OnEnable() {
    _planted.reset();
    _step.reset();
}

void TwoBoneReach::Check() const {
    if (!GetObject().Parent() || !end || !end->Parent() || end->Parent()->Parent() != &GetObject()) {
        throw ContentError(GetObject().Path() + ": a TwoBoneReach needs a parent, and a grandchild as its end");
    }
}

Vec3 TwoBoneReach::Plant(Vec3 wanted, float seconds) {
    const float scale = target->Parent() ? std::max(target->Parent()->WorldScale().x, 1e-3F) : 1;
    const bool isStill = Distance(wanted, std::exchange(_lastWanted, wanted)) < Still * scale * seconds;
    const bool isDown = target->LocalPosition().y < Sole + (_planted ? Rise : 0);
    if (_step) {
        _step->age += seconds;
        if (_step->age < StepSeconds) {
            const float done = _step->age / StepSeconds;
            return wanted + _step->offset * (1 - glm::smoothstep(0.0F, 1.0F, done)) +
                   WorldUp * (StepLift * scale * std::sin(Pi * done));
        }
        _step.reset();
    }
    if (!_planted || Distance(*_planted, wanted) > Moved * scale) {
        _planted = isDown ? std::optional(wanted) : std::nullopt;
        return wanted;
    }
    const Vec3 held{_planted->x, wanted.y, _planted->z};
    const float reach =
        (Length(end->Parent()->LocalPosition()) + Length(end->LocalPosition())) * GetObject().WorldScale().x * Stretch;
    const float stray = Length(ProjectOnPlane(wanted - held, WorldUp));
    if (!isDown && stray < Near * scale) {
        _planted.reset();
        return wanted;
    }
    // Lifted by the clips away from where it stands, it catches up with them in the air; left too far behind, it steps,
    // once the other foot is down again, unless the leg can no longer reach it: a man who turns does not hop.
    const bool isBehind = stray > (isStill ? Settled : StepAfter) * scale && !IsPartnerStepping();
    if (!isDown || isBehind || Distance(held, GetObject().Position()) > reach) {
        _step = Step{held - wanted, seconds};
        _planted.reset();
        return Plant(wanted, 0);
    }
    return held;
}

bool TwoBoneReach::IsPartnerStepping() const {
    const Object* hips = GetObject().Parent();
    if (!hips) return false;
    for (const Object* limb : hips->Children()) {
        const auto* other = limb->Get<TwoBoneReach>();
        if (other && other != this && other->plant && other->_step && other->IsActiveAndEnabled()) return true;
    }
    return false;
}

void TwoBoneReach::Solve(float seconds) {
    if (!end || !target) return;
    Object& upper = GetObject();
    Object& lower = *end->Parent();
    const float upperLength = Length(lower.LocalPosition());
    const float lowerLength = Length(end->LocalPosition());

    const Vec3 aim = plant ? Plant(target->Position(), seconds) : target->Position();
    const Vec3 goal = Lerp(upper.Parent()->InverseTransformPoint(aim), freePoint, release);
    const Vec3 line = goal - upper.LocalPosition();
    const Vec3 along = Normalized(line);
    const Vec3 aside = Normalized(ProjectOnPlane(bend, along));
    if (along == Vec3(0) || aside == Vec3(0)) return;

    const float span =
        Clamp(Length(line), std::abs(upperLength - lowerLength) + Slack, upperLength + lowerLength - Slack);
    const float swing = AngleBetweenSides(upperLength, span, lowerLength);
    const float fold = Pi - AngleBetweenSides(upperLength, lowerLength, span);
    const float side = hinge == Hinge::Knee ? 1 : -1;
    const Vec3 up = -(along * std::cos(swing) + aside * std::sin(swing));
    const Vec3 forward = side * (aside * std::cos(swing) - along * std::sin(swing));

    upper.SetLocalRotation(glm::quat_cast(glm::mat3(Cross(up, forward), up, forward)));
    lower.SetLocalRotation(glm::angleAxis(side * fold, WorldRight));
    if (matchRotation) end->SetRotation(target->Rotation());
}

}  // namespace platform
