/*
 * Foresees, by casting rays along a shot, whether it will kill the current targets of the last
 * step, and if so plays a slow-motion flight before the damage is dealt. IsBulletTimeStart keeps
 * the gun and, through IsAllEnemiesDied, the first hit point; HandleBulletTime reads both, so it
 * must come after a yes. While the tracer flies, Escort moves the side camera with it and
 * LateUpdate holds the time scale down through _isSlowing. The end camera is separate:
 * KillOnBulletTime turns it on, and OnShotResolved, DisableCamera or a new level turns it off.
 */
#include "combat/bullets/bullet_time_effect.h"

#include "campaign/levels/level_controller.h"
#include "campaign/levels/level_step.h"
#include "campaign/levels/step_controller.h"
#include "combat/bullets/bullet_manager.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/hits/player_hit_listeners.h"
#include "combat/player/player_controller.h"
#include "combat/weapons/bullet_controller.h"
#include "combat/weapons/gun_config.h"
#include "platform/camera/virtual_camera.h"
#include "platform/particles/ribbons.h"
#include "shell/audio/sound_manager.h"
#include "shell/level_flow/time_manager.h"

namespace game::bullets {

using enemies::EnemyController;
using level_flow::TimeManager;
using weapons::PlayerGunFireInfo;

REGISTER_COMPONENT(BulletTimePointHandler);
REGISTER_COMPONENT(BulletTimeEffect);

namespace {

// At this scale the default bulletTimeDuration of 0.01 game seconds lasts about one real second.
constexpr float BulletTimeScale = 0.01F;
/// Real seconds for which the gun is seen before the bullet leaves it.
constexpr float LeadIn = 0.1F;
constexpr float SlowShotPitch = 0.7F;
/// Metres: the most between two kills of one shot, and from the victim to the kill camera, back and up.
constexpr float ChainDistance = 4;
constexpr float KillCameraStep = 2;
constexpr float EscortLookAhead = 0.45F;
/// Of its usual width: a tracer is drawn to be seen from afar.
constexpr float SlowTrailWidth = 0.3F;
constexpr int KillCameraPriority = 600;

const levels::StepController& Steps() {
    return levels::LevelController::Instance()->GetStepController();
}

}  // namespace

void BulletTimePointHandler::Describe(Fields& fields) {
    fields.Child("rightPoint", rightPoint);
    fields.Child("leftPoint", leftPoint);
    fields.Shared("coverModel", coverModel, "currentCover");
}

Vec3 BulletTimePointHandler::GetCameraPosition() const {
    const level_flow::CoverModel& cover = coverModel->Get();
    // Only high cover on the left uses the left point; low cover uses the right one, whichever
    // side it is on.
    return (cover.isHigh && !cover.isRight ? leftPoint : rightPoint)->Position();
}

void BulletTimeEffect::Describe(Fields& fields) {
    fields.Add("bulletTimeDuration", bulletTimeDuration);
    fields.Child("bulletTimeCamera", bulletTimeCamera);
    fields.Child("bulletTimeEndCamera", bulletTimeEndCamera);
    fields.Child("pointHandler", pointHandler, "BulletTimePoints");
    fields.Require("slowBulletTemplate", slowBulletTemplate);
    fields.Require("escortOffset", escortOffset);
    fields.Require("escortCurve", escortCurve);
    fields.Shared("bulletTimeDistanceThreshold", bulletTimeDistanceThreshold);
    fields.Shared("headshotMultiplier", headshotMultiplier);
    fields.Shared("isBulletTime", isBulletTime);
    fields.Shared("shouldBlockBulletTime", shouldBlockBulletTime);
    fields.Shared("isPlaying", isPlaying);
    fields.Shared("levelCreateEvent", levelCreateEvent);
}

void BulletTimeEffect::OnCreate() {
    BecomeInstance();
    DisableCamera();
    levelCreateEvent->Listen(this, [this] {
        // Without this, a sequence cut off by a new level would have LateUpdate go on slowing that
        // level.
        _isSlowing = false;
        DisableCamera();
    });
}

void BulletTimeEffect::LateUpdate() {
    // The end of a pause, or of a blast's slow moment, puts the time scale back. Taken up again after the routines,
    // the next frame is already slow: a single frame at the usual pace carries the bullet most of its way.
    if (_isSlowing) TimeManager::SetTimeScale(BulletTimeScale);
}

void BulletTimeEffect::DisableCamera() {
    bulletTimeCamera->SetEnabled(false);
    bulletTimeEndCamera->SetEnabled(false);
}

bool BulletTimeEffect::IsBulletTimeStart(const PlayerGunFireInfo& shot, weapons::GunConfig& gunConfig) {
    // A block leaves isBulletTime and the kept gun as they were.
    if (shouldBlockBulletTime->Get()) return false;
    _gunConfig = &gunConfig;
    // The step test comes first, so on earlier steps no ray is cast and _hitPoint keeps its old
    // value.
    isBulletTime->Set(Steps().IsLastStep() && IsAllEnemiesDied(shot, Steps().CurrentStep()->Targets().size()));
    return isBulletTime->Get();
}

// The shot is a copy because its start moves from victim to victim. With two targets, a threshold
// of 15 and a first kill at 20 m, a second kill 3 m further on is counted and the answer is yes; 5
// m further on it exceeds ChainDistance, one kill is left against two targets, and the answer is
// no.
bool BulletTimeEffect::IsAllEnemiesDied(PlayerGunFireInfo shot, std::size_t targetCount) {
    std::optional<Kill> kill = IsKill(shot, {});
    if (!kill) return false;
    // Stays at the first victim even when the chain goes on, so the tracer ends its flight there.
    _hitPoint = kill->point;
    std::vector<const EnemyController*> kills{kill->enemy};
    // Nearer than the threshold only the first victim counts, so a close shot can satisfy a target
    // count of one at most.
    if (kill->distance >= bulletTimeDistanceThreshold->Get()) {
        while (true) {
            shot.ShootPosition = kill->point;
            // Each pass leaves out the enemies already counted, so it either adds a new one or
            // ends the loop.
            kill = IsKill(shot, kills);
            if (!kill || kill->distance > ChainDistance) break;
            kills.push_back(kill->enemy);
        }
    }
    return kills.size() == targetCount;
}

std::optional<BulletTimeEffect::Kill> BulletTimeEffect::IsKill(
    const PlayerGunFireInfo& shot, const std::vector<const EnemyController*>& counted) const {
    std::vector<RayHit> hits = weapons::CastShot(shot.ShootPosition, shot.ShootDirection, shot.HitLayers);
    // A ray that starts at the last hit point could meet the same body again. Props have no
    // EnemyController and stay in the list, as `counted` holds no null.
    std::erase_if(hits, [&](const RayHit& hit) {
        return std::ranges::count(counted, hit.object->GetInParent<EnemyController>()) > 0;
    });
    if (hits.empty()) return std::nullopt;

    // One prop in front is looked past: prop then target judges the target. Two props in front, or
    // a prop alone, leave a prop to be judged, and the tag test below turns it down.
    const RayHit& hit = hits[hits.size() > 1 && hits[0].object->Tag() == "HittableProp" ? 1 : 0];
    const auto* enemy = hit.object->GetInParent<EnemyController>();
    if (hit.object->Tag() != "Target" || !enemy || enemy->health->Get() <= 0) return std::nullopt;
    const float damage = shot.BaseDamage * (hits::IsHeadshot(hit) ? headshotMultiplier->Get() : 1);
    // Damage equal to the health is enough: 40 with a headshot multiplier of 2 kills an enemy with
    // 80 left.
    if (damage < static_cast<float>(enemy->health->Get())) return std::nullopt;
    return Kill{hit.point, hit.distance, enemy};
}

Routine BulletTimeEffect::HandleBulletTime() {
    const BulletManager& bullets = *BulletManager::Instance();
    // Read before the first wait, so that the camera, the tracer and the escort's offset share one
    // starting point even if the gun moves during the lead-in.
    const Vec3 muzzle = _gunConfig->muzzlePoint->Position();
    const Quat muzzleRotation = _gunConfig->muzzlePoint->Rotation();
    const Vec3 viewPoint = pointHandler->GetCameraPosition();
    TimeManager::SetTimeScale(BulletTimeScale);
    _isSlowing = true;
    bulletTimeCamera->GetObject().SetPose(viewPoint, LookRotation(muzzle - viewPoint));
    bulletTimeCamera->SetEnabled(true);
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("bullet_time"));
    if (_gunConfig->weaponType == weapons::WeaponType::Sniper) {
        audio::SoundManager::PlaySoundEffect(SOUND_KEY("shoot_sniper_1"), SlowShotPitch);
        _gunConfig->ValidateMuzzleEffect(bullets.CurrentMuzzleTemplate());
        _gunConfig->PlayMuzzleEffect();
    }
    // Must be real time: at the slow scale 0.1 game seconds would last ten real ones.
    co_await RealSeconds(LeadIn);

    const Ref<weapons::BulletController> tracer =
        Instantiate(bullets.CurrentBulletTemplate(), muzzle, muzzleRotation)->Get<weapons::BulletController>();
    tracer->Init(_hitPoint, bulletTimeDuration);
    const Ref<Object> slowBullet = DressForCloseUp(tracer->GetObject());
    // The tracer may be destroyed during a wait, so it is tested before it is asked for its
    // progress. The end of play also breaks off the flight.
    while (tracer && tracer->FlyPercent() < 1 && isPlaying->Get()) {
        Escort(tracer->GetObject(), viewPoint - muzzle, tracer->FlyPercent());
        co_await NextFrame();
    }
    // It is a child of the tracer and may already have gone with it.
    if (slowBullet) slowBullet->Destroy();
    // Left set, the flag would make the next LateUpdate undo ResetTime.
    _isSlowing = false;
    TimeManager::ResetTime();
    isBulletTime->Set(false);
    DisableCamera();
}

Object* BulletTimeEffect::DressForCloseUp(Object& tracer) const {
    // Has to come before the slow bullet is added, which as a child would be switched off too.
    for (Object* glow : tracer.Children()) glow->SetActive(false);
    if (auto* trail = tracer.Get<Trail>()) trail->style.width *= SlowTrailWidth;
    return Instantiate(slowBulletTemplate, &tracer);
}

// Direction, horizontal reach and height are blended separately, so the camera circles the bullet;
// a straight line between the two places could pass through it. Half way between reaches of 3 m
// and 1 m it stands 2 m off.
void BulletTimeEffect::Escort(const Object& bullet, Vec3 offset, float flyPercent) const {
    Vec3 behind = escortOffset;
    // Keeps the camera on the side where it began: an escortOffset.x of 0.5 becomes -0.5 when the
    // start lies on the bullet's negative x side.
    behind.x = std::copysign(behind.x, bullet.InverseTransformDirection(offset).x);
    behind = bullet.TransformDirection(behind);
    const float progress = escortCurve.Evaluate(flyPercent);
    const Vec3 side = Normalized(ProjectOnPlane(Lerp(Normalized(offset), Normalized(behind), progress), WorldUp));
    const auto reach = [](Vec3 way) { return Length(ProjectOnPlane(way, WorldUp)); };
    const Vec3 position = bullet.Position() + side * Lerp(reach(offset), reach(behind), progress) +
                          WorldUp * Lerp(offset.y, behind.y, progress);
    // The cube holds the view on the bullet at first and moves it ahead late: at progress 0.5 the
    // focus leads by about 0.06 m, at 1 by the full 0.45 m.
    const Vec3 focus = bullet.Position() + bullet.Forward() * EscortLookAhead * progress * progress * progress;
    bulletTimeCamera->GetObject().SetPose(position, LookRotation(focus - position));
}

void BulletTimeEffect::KillOnBulletTime(Vec3 hitPoint) {
    const Vec3 back = Normalized(player::PlayerController::Instance()->aimCamera->GetObject().Position() - hitPoint);
    Object& view = bulletTimeEndCamera->GetObject();
    // Two metres towards the aim camera and two up, so the victim is seen from the player's side
    // and from above.
    view.SetPosition(hitPoint + (back + WorldUp) * KillCameraStep);
    view.LookAt(hitPoint);
    bulletTimeEndCamera->priority = KillCameraPriority;
    bulletTimeEndCamera->SetEnabled(true);
}

void BulletTimeEffect::OnShotResolved() {
    if (!Steps().CurrentStep()->Targets().empty()) DisableCamera();
}

}  // namespace game::bullets
