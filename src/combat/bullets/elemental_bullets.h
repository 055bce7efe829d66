#pragma once

// An elemental modifier works by adding a status effect to the enemy that was hit. The effect runs in game time and
// removes itself; whatever is not an enemy gets none.

#include "combat/bullets/bullet_container.h"
#include "combat/enemies/enemy_ai_controller.h"

namespace game::bullets {

class ElementalFireBulletModifier final : public BulletModifier {
public:
    void Describe(Fields& fields) override;
    void Impact(Vec3 impactPoint, hits::DamageReceiver* damageReceiver) override;

    TemplatePath particle;
    /// For each tick.
    int damage = 0;
    /// Seconds: after the last hit, and between two ticks.
    float duration = 0, tickRate = 0;
};

class ElementalIceBulletModifier final : public BulletModifier {
public:
    void Describe(Fields& fields) override;
    void Impact(Vec3 impactPoint, hits::DamageReceiver* damageReceiver) override;

    TemplatePath particle, iceExplosionParticle;
    float duration = 0;
};

class ElementalLightingBulletModifier final : public BulletModifier {
public:
    void Describe(Fields& fields) override;
    void Impact(Vec3 impactPoint, hits::DamageReceiver* damageReceiver) override;

    TemplatePath mainParticle, lineParticle;
    /// To each enemy that it jumps to.
    int damage = 0;
    /// 0 goes on for as long as somebody is in range.
    int jumpCount = 0;
    /// From head to head.
    float jumpDistance = 0;
    float jumpDuration = 0;
};

class ElementalFireStatusEffect final : public Component {
public:
    void Init(const ElementalFireBulletModifier& modifier);
    /// Burns for the full time from now; the ticks keep their beat.
    void Refresh();

private:
    void Update() override;

    const ElementalFireBulletModifier* _modifier = nullptr;
    Ref<Object> _particle;
    double _killTime = 0, _lastTickTime = 0;
};

class ElementalIceStatusEffect final : public Component {
public:
    void Init(const ElementalIceBulletModifier& modifier);
    void Refresh();

private:
    void Update() override;

    const ElementalIceBulletModifier* _modifier = nullptr;
    Ref<enemies::EnemyAIController> _aiController;
    enemies::AIState _pastState = enemies::AIState::Stable;
    Ref<Object> _particle;
    double _killTime = 0;
};

/// Jumps to the nearest living enemy of the same cover, and on from him, reaching each at most once.
class ElementalLightingStatusEffect final : public Component {
public:
    void Init(const ElementalLightingBulletModifier& modifier);
    /// A running chain is not restarted.
    void Refresh() {}

private:
    using Enemies = std::vector<Ref<enemies::EnemyController>>;

    Routine Jump();
    Enemies Candidates() const;
    /// Null when nobody is in range; the later one among equals.
    enemies::EnemyController* Nearest(const Enemies& candidates, Vec3 head) const;

    const ElementalLightingBulletModifier* _modifier = nullptr;
};

}  // namespace game::bullets
