/*
 * Blends the body's aim constraint in and out through its weight, with each new fade replacing the
 * one before.
 */
#include "combat/player/rigging_controller.h"

#include "platform/animation/aim_constraint.h"

namespace game::player {

REGISTER_COMPONENT(RiggingController);

namespace {
constexpr float FadeDuration = 0.2F;
constexpr float FadeOutDelay = 0.1F;
}  // namespace

void RiggingOffsetData::Describe(Fields& fields) {
    fields.Add("highLeftOffset", highLeftOffset);
    fields.Add("highRightOffset", highRightOffset);
    fields.Add("lowLeftOffset", lowLeftOffset);
    fields.Add("lowRightOffset", lowRightOffset);
    fields.Add("standOffset", standOffset);
}

// Standing overrides the other two flags: with all three set, the result is standOffset.
Vec3 RiggingOffsetData::GetOffset(bool isHigh, bool isRight, bool isStand) const {
    if (isStand) return standOffset;
    if (isHigh) return isRight ? highRightOffset : highLeftOffset;
    return isRight ? lowRightOffset : lowLeftOffset;
}

void RiggingController::Describe(Fields& fields) {
    fields.Child("bodyConstraint", bodyConstraint, ".");
}

void RiggingController::Init(Object* target) {
    bodyConstraint->target = target;
}

void RiggingController::Active(Vec3 offset) {
    FadeTo(1);
    bodyConstraint->offset = offset;
}

// The weight holds for 0.1 seconds and then falls for 0.2, so it reaches zero after 0.3.
void RiggingController::FadeOut() {
    FadeTo(0).SetDelay(FadeOutDelay);
}

// The fade is killed first, or it would write its own weight over the zero.
void RiggingController::Disable() {
    KillTween();
    bodyConstraint->weight = 0;
}

void RiggingController::KillTween() {
    _tween.Kill();
}

// Starts from the current weight, so a fade cut short at 0.4 goes on from there without a jump,
// and still takes the full 0.2 seconds.
Tween RiggingController::FadeTo(float weight) {
    KillTween();
    _tween = TweenValue(this, bodyConstraint->weight, weight, FadeDuration,
                        [this](float value) { bodyConstraint->weight = value; });
    return _tween;
}

}  // namespace game::player
