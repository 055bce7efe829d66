/*
 * Runs an ally from the alarm to his death or the level's end. Once his step begins he listens to
 * the alarm and to his health; the alarm starts MoveToCover, which hands over to ShootingCoroutine
 * for round after round. That routine picks the target and switches between Aim and Cover through
 * SetAiming, while Update turns him towards the target as long as he aims. Reset ends the routines
 * and the listening, on death as at the end of the level.
 */
#include "combat/allies/support_soldier.h"

#include "campaign/levels/level_step.h"
#include "combat/allies/support_soldier_hit_source.h"
#include "combat/enemies/battle_cues.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/enemies/navigation_mover.h"
#include "combat/enemies/point_container.h"
#include "combat/player/spot_controller.h"
#include "platform/animation/animator.h"

namespace game::allies {
namespace {

constexpr float MaxHesitation = 1;
constexpr float LeanOutSeconds = 0.75F;
constexpr float DuckSeconds = 0.5F;
/// Degrees a second.
constexpr float TurnSpeed = 720;

}  // namespace

using player::CharacterState;

REGISTER_COMPONENT(SupportSoldier);

void SupportSoldier::Describe(Fields& fields) {
    fields.Child("hitSource", hitSource, "Gun");
    fields.Child("spotController", spotController, ".");
    fields.Child("animator", animator, ".");
    fields.Child("headPoint", headPoint);
    fields.Shared("health", health, "local:health");
    fields.Add("coverPoints", coverPoints);
    fields.Add("fireCount", fireCount);
    fields.Add("sprayAngle", sprayAngle);
    fields.Add("fireInterval", fireInterval);
    fields.Add("coverInDuration", coverInDuration);
    fields.Add("coverOffDuration", coverOffDuration);
    fields.Shared("alarm", alarm);
    fields.Shared("levelCompletedEvent", levelCompletedEvent);
}

void SupportSoldier::SetCoverPoints(enemies::PointContainer* container) {
    coverPoints = container;
    container->RegisterPoints();
}

void SupportSoldier::OnStart() {
    _moveController = Get<enemies::IMoveable>();
    enemies::PrepareRoute(GetObject(), coverPoints);
    levelCompletedEvent->Listen(this, &SupportSoldier::Reset);
    if (auto* mover = Get<enemies::NavigationMover>()) {
        mover->onSpeedChange.Listen(this, [this](float speed) { animator->SetFloat("speed", speed); });
    }
    enemies::WhenStepBegins(*this, [this] { OnStepBegin(); });
}

void SupportSoldier::OnStepBegin() {
    // With the alarm already on, no change need come, so he reacts at once.
    if (alarm->Get()) {
        OnAlarmStateChange(true);
    } else {
        alarm->OnChanged.Listen(this, &SupportSoldier::OnAlarmStateChange);
    }
    health->OnChangedFrom.Listen(this, &SupportSoldier::OnHealthChange);
}

void SupportSoldier::OnAlarmStateChange(bool isOn) {
    if (!isOn) return;
    // Ends a volley loop that may be running, so that two never overlap. Each further alarm sends
    // him on to the next cover point.
    StopAllRoutines();
    animator->SetBool("alarm", true);
    StartRoutine(MoveToCover());
}

void SupportSoldier::OnHealthChange(int old, int value) {
    // Healing is ignored. A fall from 30 to 20 raises the alarm, one from 20 to 0 or below kills
    // him.
    if (value >= old) return;
    if (value > 0) return enemies::RaiseAlarmForWound(GetObject(), *health);
    Reset();
    _moveController->Stop();
    SetEnabled(false);
    animator->SetEnabled(false);
    Destroy();
}

void SupportSoldier::Reset() {
    StopAllRoutines();
    alarm->OnChanged.Remove(this);
    health->OnChangedFrom.Remove(this);
    levelCompletedEvent->Remove(this);
}

void SupportSoldier::Update() {
    if (_currentState != CharacterState::Aim || !_currentTarget) return;
    const Quat facing = LookRotation(_currentTarget->Position() - GetObject().Position());
    // At 720 degrees a second a half turn takes a quarter of a second.
    GetObject().SetRotation(RotateTowards(GetObject().Rotation(), facing, TurnSpeed * Time::Delta()));
}

void SupportSoldier::SetAiming(bool isAiming) {
    animator->SetBool("aim", isAiming);
    _currentState = isAiming ? CharacterState::Aim : CharacterState::Cover;
    if (isAiming) {
        spotController->EnableSpot();
    } else {
        spotController->DisableSpot();
    }
}

Routine SupportSoldier::MoveToCover() {
    _moveController->Speed = enemies::RunSpeed;
    // When the points are used up, or there are none, he fights where he stands.
    if (coverPoints && _coverIndex < coverPoints->List.size()) {
        const Object& point = *coverPoints->List[_coverIndex++];
        if (const auto* cover = point.Get<enemies::EnemyCover>()) cover->Pose(*animator);
        co_await enemies::WalkTo(_moveController, point.Position());
    }
    _moveController->Stop();
    StartRoutine(ShootingCoroutine());
}

Routine SupportSoldier::ShootingCoroutine() {
    const Ref<levels::LevelStep> step = GetInParent<levels::LevelStep>();
    // Without a step above him he never fires.
    while (step) {
        co_await NextFrame();
        co_await While([step] { return step->Targets().empty(); });
        // Fetched anew each round, because the step's targets may change while he waits.
        const auto& targets = step->Targets();
        _currentTarget = &targets[GameRandom().Range(0, static_cast<int>(targets.size()))]->GetObject();
        // The position is copied before the hesitation, so the volley goes to where the target
        // stood then, while Update keeps turning him towards where it is now.
        const Vec3 targetPosition = _currentTarget->Position();
        co_await Seconds(GameRandom().Range(0.0F, MaxHesitation));

        SetAiming(true);
        co_await Seconds(LeanOutSeconds);
        // Only now is the muzzle clear of his own cover.
        const Vec3 muzzle = hitSource->MuzzlePosition();
        co_await hitSource->Fire({.ShootPosition = muzzle,
                                  .ShootDirection = Normalized(targetPosition - muzzle),
                                  .FireCount = fireCount,
                                  .FireInterval = fireInterval,
                                  .SprayAngle = sprayAngle});
        co_await Seconds(coverOffDuration);

        SetAiming(false);
        // With the default 1.5 seconds of cover he stays down for 0.5 + 1.5 = 2 seconds, plus up
        // to 1 of hesitation in the next round.
        co_await Seconds(DuckSeconds);
        co_await Seconds(coverInDuration);
    }
}

}  // namespace game::allies
