/*
 * The first hit turns a Passive barrel Active and starts Release, which runs for the rest of its
 * working life and leaves it Empty. While that routine waits between passes, a tween calls Grow to
 * widen the cloud, and Poison reads the radius that Grow last stored. Hits on an Active barrel
 * also open leaks, which Release stops at the end.
 */
#include "combat/props/toxic_barrel_controller.h"

#include "combat/hits/damage_receiver.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/physics.h"
#include "platform/render/model.h"
#include "shell/audio/sound_manager.h"

namespace game::props {
namespace {

/// Particles a second.
constexpr float FirstRate = 5;
constexpr float FullRate = 50;
constexpr float FullWeight = 100;

}  // namespace

using hits::DamageReceiver;

REGISTER_COMPONENT(ToxicBarrelController);
REGISTER_COMPONENT(ToxicGasDamageReceiver);

void ToxicBarrelController::Describe(Fields& fields) {
    fields.Child("gassParicle", gassParicle, "Gas");
    fields.Add("meshRenderer", meshRenderer);
    fields.Add("emptyBarrelColor", emptyBarrelColor);
    fields.Add("lifeTime", lifeTime);
    fields.Add("maxRadius", maxRadius);
    fields.Add("achiveMaxRadiusDuration", achiveMaxRadiusDuration);
    fields.Add("hitRhythm", hitRhythm);
    fields.Add("damage", damage);
    fields.Add("layerMask", layerMask);
    fields.Shared("destroyToxicBarrelEvent", destroyToxicBarrelEvent);
    _leaks.Describe(fields);
}

void ToxicBarrelController::OnStart() {
    Get<DamageReceiver>()->OnBulletHit.Listen(this, &ToxicBarrelController::ReceiveHit);
}

void ToxicBarrelController::ReceiveHit(const hits::HitInfo& hit) {
    // The first hit passes both tests, because the state changes between them: it starts the
    // release and opens a leak. Later hits open leaks alone, and an Empty barrel ignores them. The
    // state never returns to Passive, so the event is raised once.
    if (_state == State::Passive) {
        _state = State::Active;
        StartRoutine(Release());
        destroyToxicBarrelEvent->Raise();
    }
    if (_state == State::Active) _leaks.Open(GetObject(), hit);
}

Routine ToxicBarrelController::Release() {
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("gas_burst"));
    gassParicle->Play();
    TweenValue(this, 0.0F, 1, achiveMaxRadiusDuration, [this](float share) { Grow(Clamp01(share)); });
    if (meshRenderer) {
        TweenValue(this, FullWeight, 0, lifeTime, [this](float weight) {
            meshRenderer->blendShapeWeight = weight;
        }).OnComplete([this] { meshRenderer->tint = emptyBarrelColor; });
    }
    // With a lifeTime of 20 and a hitRhythm of 2 there are ten passes, at 0, 2 and so on up to 18
    // seconds, with no wait after the last. hitRhythm must be above zero, or the remaining time
    // never runs out.
    for (float remaining = lifeTime;;) {
        Poison();
        remaining -= hitRhythm;
        if (remaining <= 0) break;
        co_await Seconds(hitRhythm);
    }
    // WeaponController's crosshair probe goes by tags, and this one is not among those it accepts.
    if (meshRenderer) meshRenderer->GetObject().SetTag("Untagged");
    _state = State::Empty;
    _leaks.StopAll();
    gassParicle->Stop();
}

void ToxicBarrelController::Grow(float share) {
    _currentRadius = maxRadius * share;
    // Halfway, at a share of 0.5, this gives 27.5 particles a second, and a maxRadius of 7 gives a
    // radius of 3.5.
    gassParicle->rate = Mix(FirstRate, FullRate, share);
    gassParicle->radius = _currentRadius;
}

void ToxicBarrelController::Poison() const {
    const Vec3 center = gassParicle->GetObject().Position();
    std::vector<DamageReceiver*> victims;
    for (const Collider* collider : Use<Physics>().OverlapSphere(center, _currentRadius, layerMask, Triggers::Ignore)) {
        // The tag is read from the collider's own object, the receiver from there upwards. Several
        // colliders may lead to one receiver, and the list keeps him from being harmed more than
        // once in a pass.
        auto* victim = collider->GetObject().Tag() == "Target" ? collider->GetInParent<DamageReceiver>() : nullptr;
        if (victim && std::ranges::find(victims, victim) == victims.end()) victims.push_back(victim);
    }
    for (const DamageReceiver* victim : victims) {
        if (auto* lungs = victim->Get<ToxicGasDamageReceiver>()) lungs->Hit(damage);
    }
}

void ToxicGasDamageReceiver::Hit(int damage) {
    Get<DamageReceiver>()->ToxicHit(damage);
}

}  // namespace game::props
