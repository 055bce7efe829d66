/*
 * Gives bullets their fire, ice and lightning effects. A modifier's Impact goes through Afflict,
 * which adds a status component to the struck object or refreshes the one it has. Fire deals
 * damage at intervals, ice holds the enemy's AI in a frozen state and then restores it, and
 * lightning runs a routine that passes from enemy to enemy. Each component keeps a pointer to its
 * modifier for its settings and destroys itself when it is done.
 */
#include "combat/bullets/elemental_bullets.h"

#include "campaign/levels/level_step.h"
#include "campaign/levels/sub_step.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/hits/damage_receiver.h"
#include "combat/weapons/fire_rate_calculator.h"
#include "platform/particles/particle_emitter.h"
#include "shell/audio/sound_manager.h"

namespace game::bullets {

using audio::SoundManager;
using enemies::AIState;
using enemies::EnemyController;
using hits::DamageReceiver;

REGISTER_ASSET(ElementalFireBulletModifier);
REGISTER_ASSET(ElementalIceBulletModifier);
REGISTER_ASSET(ElementalLightingBulletModifier);

namespace {

/// `Needed` is what the object must have for the element to take hold.
template <class Effect, class Needed, class Modifier>
void Afflict(DamageReceiver* receiver, const Modifier& modifier) {
    if (!receiver || !receiver->Get<Needed>()) return;
    // One effect of a kind per enemy: a second hit prolongs it and does not stack. For lightning,
    // Refresh does nothing.
    if (auto* effect = receiver->Get<Effect>()) return effect->Refresh();
    receiver->GetObject().Add<Effect>()->Init(modifier);
}

Object* ShowOnBody(const std::string& particle, const Component& enemy) {
    return Instantiate(particle, enemy.Get<EnemyController>()->viewReceiver->bodyPoint);
}

Vec3 HeadOf(const EnemyController& enemy) {
    return enemy.viewReceiver->headPoint->Position();
}

}  // namespace

void ElementalFireBulletModifier::Describe(Fields& fields) {
    fields.Require("particle", particle);
    fields.Require("damage", damage);
    fields.Require("duration", duration);
    fields.Require("tickRate", tickRate);
}

void ElementalFireBulletModifier::Impact(Vec3, DamageReceiver* damageReceiver) {
    Afflict<ElementalFireStatusEffect, EnemyController>(damageReceiver, *this);
}

void ElementalFireStatusEffect::Init(const ElementalFireBulletModifier& modifier) {
    _modifier = &modifier;
    _particle = ShowOnBody(modifier.particle, *this);
    // The first tick therefore falls one tickRate after the hit, not at once.
    _lastTickTime = Time::PreciseNow();
    SoundManager::PlaySoundEffect(SOUND_KEY("bullet_ignite"));
    // Needs _modifier, so it has to follow the assignment above; it sets the end time, without
    // which the first Update would end the burn.
    Refresh();
}

void ElementalFireStatusEffect::Refresh() {
    _killTime = Time::PreciseNow() + _modifier->duration;
}

void ElementalFireStatusEffect::Update() {
    const double now = Time::PreciseNow();
    // Ticks are dealt before the end is tested, so one that falls due with the end still counts: a
    // duration of 3 and a tickRate of 1 give ticks at 1, 2 and 3 seconds. A frame deals one tick
    // at most.
    if (now - _lastTickTime >= _modifier->tickRate) {
        // Counted from when it was due: a tick that waits for its frame must not put off all that follow, or a burn
        // would lose its last one at most frame rates.
        _lastTickTime = weapons::PacedShotTime(_lastTickTime + _modifier->tickRate);
        Get<DamageReceiver>()->ElementalHit(_modifier->damage);
    }
    if (now < _killTime) return;
    if (auto* flames = _particle ? _particle->Get<ParticleEmitter>() : nullptr) {
        // Stopped, not destroyed, so that flames already in the air can burn out before the
        // emitter goes.
        flames->Stop();
        flames->destroyWhenDone = true;
    }
    Destroy();
}

void ElementalIceBulletModifier::Describe(Fields& fields) {
    fields.Require("particle", particle);
    fields.Require("iceExplosionParticle", iceExplosionParticle);
    fields.Require("duration", duration);
}

void ElementalIceBulletModifier::Impact(Vec3, DamageReceiver* damageReceiver) {
    // Asks for the AI controller, not just the enemy, because freezing works by changing the AI's
    // state.
    Afflict<ElementalIceStatusEffect, enemies::EnemyAIController>(damageReceiver, *this);
}

void ElementalIceStatusEffect::Init(const ElementalIceBulletModifier& modifier) {
    _modifier = &modifier;
    _particle = ShowOnBody(modifier.particle, *this);
    _aiController = Get<enemies::EnemyAIController>();
    // Must be read before the freeze, or it would hold Frozen. Refresh leaves it alone, so a
    // second hit on a frozen enemy keeps the state from before the first.
    _pastState = _aiController->State();
    if (Get<DamageReceiver>()->IsAlive()) _aiController->SetState(AIState::Frozen);
    SoundManager::PlaySoundEffect(SOUND_KEY("bullet_freeze"));
    Refresh();
}

void ElementalIceStatusEffect::Refresh() {
    _killTime = Time::PreciseNow() + _modifier->duration;
}

void ElementalIceStatusEffect::Update() {
    if (Time::PreciseNow() < _killTime) return;
    // An enemy that died in the ice gets no state back and no burst; only the ice itself is
    // removed.
    if (_aiController && Get<DamageReceiver>()->IsAlive()) {
        // The alarm may have thawed him and sent him to fight meanwhile: what the ice stopped is over then.
        const bool isStillFrozen = _aiController->State() == AIState::Frozen;
        if (isStillFrozen && _pastState == AIState::MoveToCover) {
            // An interrupted run to cover is started anew, where other states are simply set
            // again.
            _aiController->StartMoveToCover();
        } else if (isStillFrozen) {
            _aiController->SetState(_pastState);
        }
        ShowOnBody(_modifier->iceExplosionParticle, *this);
        SoundManager::PlaySoundEffect(SOUND_KEY("hit_glass"));
    }
    if (_particle) _particle->Destroy();
    Destroy();
}

void ElementalLightingBulletModifier::Describe(Fields& fields) {
    fields.Require("mainParticle", mainParticle);
    fields.Require("lineParticle", lineParticle);
    fields.Require("damage", damage);
    fields.Require("jumpCount", jumpCount);
    fields.Require("jumpDistance", jumpDistance);
    fields.Require("jumpDuration", jumpDuration);
}

void ElementalLightingBulletModifier::Impact(Vec3, DamageReceiver* damageReceiver) {
    Afflict<ElementalLightingStatusEffect, EnemyController>(damageReceiver, *this);
}

// The struck enemy takes no damage from the chain itself; only those it jumps to do.
void ElementalLightingStatusEffect::Init(const ElementalLightingBulletModifier& modifier) {
    _modifier = &modifier;
    ShowOnBody(modifier.mainParticle, *this);
    SoundManager::PlaySoundEffect(SOUND_KEY("bullet_arc"));
    StartRoutine(Jump());
}

// Looks to the enemies of the same cover first, then to the whole step; with neither above it the
// list is empty and the chain ends after its first wait.
ElementalLightingStatusEffect::Enemies ElementalLightingStatusEffect::Candidates() const {
    if (const auto* cover = GetInParent<levels::SubStep>()) return cover->Targets();
    const auto* step = GetInParent<levels::LevelStep>();
    return step ? step->Targets() : Enemies();
}

EnemyController* ElementalLightingStatusEffect::Nearest(const Enemies& candidates, Vec3 head) const {
    EnemyController* nearest = nullptr;
    float reach = _modifier->jumpDistance;
    for (EnemyController* enemy : candidates) {
        // The reach shrinks to each enemy accepted. With a jumpDistance of 5 and enemies at 4, 6
        // and 3 m, the first is taken, the second passed over and the third replaces the first.
        if (!enemy || enemy->health->Get() <= 0 || Distance(head, HeadOf(*enemy)) > reach) continue;
        reach = Distance(head, HeadOf(*enemy));
        nearest = enemy;
    }
    return nearest;
}

Routine ElementalLightingStatusEffect::Jump() {
    Enemies candidates = Candidates();
    Ref<EnemyController> source = Get<EnemyController>();
    // Counted down before the test: 3 gives three jumps, while 0 goes to -1 and on, never meeting
    // zero, so that only a lack of targets ends the chain.
    int jumpsLeft = _modifier->jumpCount;
    do {
        co_await Seconds(_modifier->jumpDuration);
        // The enemy may have been destroyed during the wait, which leaves no head to jump from.
        if (!source) break;
        const Vec3 from = HeadOf(*source);
        // Taken out before the search, or a living source would be found as its own nearest at
        // distance 0. As each source is removed, even an unlimited chain comes to an end.
        std::erase(candidates, source.Get());
        source = Nearest(candidates, from);
        if (!source) break;

        Object* bolt = Instantiate(_modifier->lineParticle, from, NoRotation);
        // Aims at where the head is now and does not follow it. The flight lasts as long as the
        // wait before the next jump, so the bolt arrives about when the next one leaves.
        TweenMove(bolt, *bolt, HeadOf(*source), _modifier->jumpDuration).OnComplete([bolt] { bolt->Destroy(); });
        ShowOnBody(_modifier->mainParticle, *source);
        SoundManager::PlaySoundEffect(SOUND_KEY("bullet_arc"));
        // Dealt as the bolt sets out, not when it arrives. No lightning effect is added here, so
        // the chain does not branch.
        source->Get<DamageReceiver>()->ElementalHit(_modifier->damage);
    } while (--jumpsLeft != 0);
    // Until this point a new lightning hit on the first victim finds the component and starts no
    // second chain.
    Destroy();
}

}  // namespace game::bullets
