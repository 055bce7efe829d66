#include "platform/animation/two_bone_reach.h"

#include <cmath>

namespace platform {

REGISTER_COMPONENT(TwoBoneReach);

namespace {

/// Keeps the limb from folding or stretching completely, where its plane is undefined.
constexpr float Slack = 0.001F;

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
}

void TwoBoneReach::Check() const {
    if (!GetObject().Parent() || !end || !end->Parent() || end->Parent()->Parent() != &GetObject()) {
        throw ContentError(GetObject().Path() + ": a TwoBoneReach needs a parent, and a grandchild as its end");
    }
}

void TwoBoneReach::Solve() {
    if (!end || !target) return;
    Object& upper = GetObject();
    Object& lower = *end->Parent();
    const float upperLength = Length(lower.LocalPosition());
    const float lowerLength = Length(end->LocalPosition());

    const Vec3 goal = Lerp(upper.Parent()->InverseTransformPoint(target->Position()), freePoint, release);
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
