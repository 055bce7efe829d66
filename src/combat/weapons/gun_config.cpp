/*
 * Creates what is seen of a shot from templates: the muzzle flash, the tracer and the impacts. The
 * flash is one instance that is kept and replayed, so ValidateMuzzleEffect has to run before Flash
 * when the template may have changed. Tracers and impacts are made anew for each shot and destroy
 * themselves.
 */
#include "combat/weapons/gun_config.h"

#include "combat/weapons/bullet_controller.h"
#include "platform/particles/particle_emitter.h"
#include "platform/services/haptics.h"

namespace game::weapons {

REGISTER_COMPONENT(GunConfig);

namespace {

constexpr float TracerFlightTime = 0.05F;
constexpr float ImpactLifetime = 1;

void ShowImpact(const std::string& effect, Vec3 point, Quat rotation) {
    if (effect.empty()) return;
    Object* impact = Instantiate(effect, point, rotation);
    // Shows the instance even if its template is stored inactive.
    impact->SetActive(true);
    impact->Destroy(ImpactLifetime);
}

}  // namespace

void GunConfig::Describe(Fields& fields) {
    fields.Add("weaponType", weaponType);
    fields.Add("bulletTemplate", bulletTemplate);
    fields.Add("shootSoundKey", shootSoundKey);
    fields.Add("hitDelay", hitDelay);
    fields.Add("canHitPiercingShot", canHitPiercingShot);
    fields.Add("piercingShotDistance", piercingShotDistance);
    fields.Child("muzzlePoint", muzzlePoint);
    fields.Add("muzzleFX", muzzleFX);
    fields.Add("bodyHitParticle", bodyHitParticle);
    fields.Add("groundHitParticle", groundHitParticle);
}

void GunConfig::ValidateMuzzleEffect(const std::string& muzzle) {
    // The name starts empty, so an effect that came with the gun's own settings is replaced on the
    // first call that names a template.
    if (muzzle == _currentMuzzle) return;
    _currentMuzzle = muzzle;
    if (muzzleFX) muzzleFX->Destroy();
    muzzleFX = Instantiate(muzzle, muzzlePoint->Parent());
}

void GunConfig::Flash() {
    if (!muzzleFX) return;
    // The effect hangs beside the muzzle point, not below it, so it has to be brought to the
    // muzzle before each flash.
    muzzleFX->SetPose(muzzlePoint->Position(), muzzlePoint->Rotation());
    if (auto* emitter = muzzleFX->GetInChildren<ParticleEmitter>()) emitter->Play();
}

void GunConfig::PlayMuzzleEffect() {
    Flash();
    Use<Haptics>().Play(HapticPreset::RigidImpact);
}

void GunConfig::ShootTracer(const std::string& tracer, Vec3 target) const {
    if (tracer.empty()) return;
    Object* bullet = Instantiate(tracer, muzzlePoint->Position(), muzzlePoint->Rotation());
    // The template must carry a BulletController on its root, as the result is used unchecked.
    bullet->Get<BulletController>()->Init(target, TracerFlightTime);
}

void GunConfig::ShowGroundHit(Vec3 point, Vec3 normal) const {
    ShowImpact(groundHitParticle, point, LookRotation(normal));
}

void GunConfig::ShowBodyHit(Vec3 point) const {
    ShowImpact(bodyHitParticle, point, NoRotation);
}

}  // namespace game::weapons
